/*
 * Builds the story section's list from the quest store and sizes the section. OnUpdateQuests
 * empties the list, SetQuestData appends what passes its filter from four store lists, and one
 * computed sort value per quest fixes the display order before the rows are made.
 */
#include "features/quests/hud/UIHUDQuestStory.h"

#include <algorithm>

#include "features/quests/hud/UIHUDQuest.h"
#include "features/quests/model/QuestManager.h"
#include "services/ActorsFace.h"
#include "ui/framework/UiParts.h"

int UIHUDQuestStory::TabWeight(const std::string& tab) {
  if (tab == "main") return 30;
  if (tab == "sub") return 20;
  if (tab == "board") return 10;
  return 0;
}

int UIHUDQuestStory::StatusWeight(int status) {
  switch (status) {
    case QuestStat::COMPLETABLE: return 5;
    case QuestStat::ACTIVE: return 4;
    case QuestStat::ACCEPTED: return 3;
    case QuestStat::LOCKED: return 2;
    case QuestStat::COMPLETED: return 1;
    default: return 0;
  }
}

void UIHUDQuestStory::SetQuestData(const std::vector<QuestState*>& rowData) {
  ActorsFace& actors = ActorsFace::Get();
  // Without a controlled actor nothing is appended, so an update then leaves the section empty.
  if (!actors.HasControlActor()) return;
  const int level = actors.ControlActorLevel().value_or(0);
  for (QuestState* state : rowData) {
    const GameQuestData::Ptr& row = state->questData();
    if (!row || row->quest_type.str() == "keep") continue;
    const int status = state->status();
    if (status == QuestStat::COMPLETED || status == QuestStat::LOCKED || status == QuestStat::DEACTIVE) continue;
    // The end level itself is already too high: with quest_endlv 30, level 29 keeps the quest and
    // level 30 drops it. Zero means no limit.
    if (row->quest_endlv != 0 && level >= row->quest_endlv) continue;
    lstTotalQuest.push_back(state);
  }
}

void UIHUDQuestStory::OnUpdateQuests() {
  lstTotalQuest.clear();
  if (QuestManager* manager = QuestManager::Current()) {
    SetQuestData(manager->GetMainQuests());
    SetQuestData(manager->GetSubQuests());
    SetQuestData(manager->GetBoardQuests());
    SetQuestData(manager->GetFulfillQuests());
  }
  const int n = GetQuestCount();
  for (int i = 0; i < n; ++i) {
    QuestState* state = lstTotalQuest[static_cast<std::size_t>(i)];
    const GameQuestData::Ptr& row = state->questData();
    const int order = row ? row->Hud_Order : 0;
    // Tab and status add up to at most 35, so HUD order outweighs both, and i stays below n, so it
    // only breaks ties, the later entry first. With n = 3, an accepted main quest of order 0 at i
    // = 0 gets 3 * 33 = 99.
    state->sortValue = i + n * (100 * order + TabWeight(state->quest_tab()) + StatusWeight(state->status()));
  }
  std::sort(lstTotalQuest.begin(), lstTotalQuest.end(),
            [](const QuestState* a, const QuestState* b) { return a->sortValue > b->sortValue; });
  MakeQuestList();
}

void UIHUDQuestStory::ChangeRowLayout(int index) {
  _rowLeftLayout = index == 0;
}

void UIHUDQuestStory::SetDungeonMode(bool isDungeon) {
  IsTowerDungeon = isDungeon;
  UiParts::Show(_titleBar.Get(), isDungeon);
}

void UIHUDQuestStory::SetQuestRectSize(float height) {
  if (height < 0) height = _curRectHeight;
  // Tested before the padding is taken off, so a given height of 0 is what hides the title.
  UiParts::Show(_titleBar.Get(), IsTowerDungeon && height != 0);
  if (IsTowerDungeon && GetQuestCount() >= 2) height -= GetHeightPadding();
  ApplyHeight(height);
}
