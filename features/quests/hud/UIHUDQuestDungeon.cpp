/*
 * Keeps the tower-dungeon quest list: each update collects the "keep" quests, sorts them, writes
 * the finished count, rebuilds the rows and then queues a reward presentation for quests completed
 * since the previous update. _questStateDic carries the last seen statuses between updates, which
 * is how a fresh completion is told apart from a quest that was already done.
 */
#include "features/quests/hud/UIHUDQuestDungeon.h"

#include <algorithm>

#include "engine/ui/Text.h"
#include "features/quests/hud/UIHUDQuest.h"
#include "features/quests/model/QuestManager.h"
#include "ui/framework/EventSquanceParam.h"
#include "ui/framework/EventSquanceType.h"
#include "ui/framework/MirelEventSequanceManager.h"
#include "ui/framework/UiParts.h"
#include "util/CompositeFormat.h"

int UIHUDQuestDungeon::SortWeight(int status, const std::string& tab) {
  // Lower comes first. Statuses outside the switch, COMPLETABLE among them, weigh 0; the tab then
  // adds its step, so an ACCEPTED board quest weighs 2 + 8 = 10.
  int weight = 0;
  switch (status) {
    case QuestStat::ACTIVE: weight = 1; break;
    case QuestStat::ACCEPTED: weight = 2; break;
    case QuestStat::LOCKED: weight = 3; break;
    case QuestStat::COMPLETED: weight = 4; break;
    default: break;
  }
  if (tab == "sub") return weight + 4;
  if (tab == "board") return weight + 8;
  if (tab == "repeat") return weight + 12;
  return weight;
}

void UIHUDQuestDungeon::OnUpdateQuests() {
  _questCompletedList.clear();
  lstTotalQuest.clear();
  if (QuestManager* manager = QuestManager::Current()) {
    for (QuestState* state : manager->GetDungeonSubQuests()) {
      const GameQuestData::Ptr& row = state->questData();
      if (!row || row->quest_type.str() != "keep") continue;
      auto seen = _questStateDic.find(state->quest_id());
      // A quest first met as COMPLETED has no earlier entry and brings no window; one going from
      // ACCEPTED to COMPLETED does, once, since the new status is stored right after.
      if (seen != _questStateDic.end() && seen->second != QuestStat::COMPLETED &&
          state->status() == QuestStat::COMPLETED)
        _questCompletedList.push_back(row);
      _questStateDic[state->quest_id()] = state->status();
      lstTotalQuest.push_back(state);
    }
  }
  const int n = GetQuestCount();
  int finished = 0;
  for (int i = 0; i < n; ++i) {
    QuestState* state = lstTotalQuest[static_cast<std::size_t>(i)];
    // i is below n, so the weight decides and the position only breaks ties: among three quests,
    // weight 1 at position 2 gives 5 and weight 2 at position 0 gives 6.
    state->sortValue = i + n * SortWeight(state->status(), state->quest_tab());
    if (state->status() == QuestStat::COMPLETED || state->status() == QuestStat::COMPLETABLE) ++finished;
  }
  std::sort(lstTotalQuest.begin(), lstTotalQuest.end(),
            [](const QuestState* a, const QuestState* b) { return a->sortValue < b->sortValue; });
  UiParts::SetText(_countLabel.Get(), CompositeFormat::Format("{0}/{1}", {finished, n}));
  MakeQuestList();
  DefferedCompletedReward();
}

void UIHUDQuestDungeon::SetDungeonMode(bool isDungeon) {
  IsTowerDungeon = isDungeon;
  UiParts::Show(sceneObject(), isDungeon);
  if (isDungeon) {
    MakeQuestList();
  } else {
    _questStateDic.clear();
  }
}

void UIHUDQuestDungeon::SetQuestRectSize(float height) {
  if (height < 0) height = _curRectHeight;
  if (IsTowerDungeon) height -= GetHeightPadding();
  ApplyHeight(height);
}

void UIHUDQuestDungeon::DefferedCompletedReward() {
  for (const GameQuestData::Ptr& qdata : _questCompletedList) SetCompeltedQuestResult(qdata);
}

void UIHUDQuestDungeon::SetCompeltedQuestResult(const GameQuestData::Ptr& qdata) {
  // qdata is captured by value, so the presentation still has its row after a later update clears
  // _questCompletedList.
  MirelEventSequanceManager::Play(
      EventSquanceType::SEQ_KEY_QUEST, 0, kRewardShowSeconds,
      [qdata](const EventSquanceParam& param) { UIHUDQuest::OpenCompletedReward(qdata, param); }, nullptr, 0.0f);
}
