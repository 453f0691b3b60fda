/*
 * Fills the tower mission list from the player's dungeon quests and holds it back while quest
 * rewards are being fetched. SetQuestData picks and sorts the keep quests and notes those without
 * a cached reward; RefreshQuestList then either asks for the missing rewards and empties the list,
 * or shows the rows. The quest refresh listener ends the wait and runs RefreshQuestList again.
 * Data may arrive before Start has made the scrolling list, so the refresh tolerates a missing
 * list and Start repeats it.
 */
#include "features/dungeons/ui/tower/UITowerInfoQuest.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/ScrollRect.h"
#include "services/QuestsFace.h"
#include "ui/framework/RecyclingRows.h"
#include "ui/framework/UiParts.h"

namespace {

// QuestStat values.
constexpr int kActive = 0, kAccepted = 2, kCompletable = 3, kCompleted = 5, kLocked = 6;

}  // namespace

UITowerInfoQuest::UITowerInfoQuest() = default;
UITowerInfoQuest::~UITowerInfoQuest() = default;

UITowerInfoQuest* UITowerInfoQuest::Build(engine::Transform* parent) {
  engine::SceneObject* object = UiParts::Rect(parent, "uiviewQuestInfo", {400, 560}, {-420, -20});
  auto* view = object->AddComponent<UITowerInfoQuest>();
  engine::Transform* t = object->transform();
  view->richTextLabelQuestTabTitle = UiParts::RichLabel(t, "richTextLabelQuestTabTitle", {380, 30}, {0, 260}, 20);
  engine::Transform* content = nullptr;
  view->scrollRectQuestScrollView =
      UiParts::ListArea(t, "scrollRectQuestScrollView", {380, 500}, {0, -20}, UiParts::Flow::Down, &content);
  engine::SceneObject* row = UiParts::Rect(t, "sceneObjectUiquestinfopanelrowitem", {380, 80}, {0, 0});
  // The row object is a pattern handed to the list in Start, so it stays hidden itself.
  row->SetActive(false);
  view->sceneObjectUiquestinfopanelrowitem = row;
  engine::SceneObject* empty = UiParts::Rect(t, "sceneObjectEmptyquest", {380, 60}, {0, 0});
  view->sceneObjectEmptyquest = empty;
  view->richTextLabelQuestEmpty =
      UiParts::RichLabel(empty->transform(), "richTextLabelQuestEmpty", {380, 40}, {0, 0}, 16);
  return view;
}

// Gives the block a status sorts into, lowest first. Completable shares weight 0 with any status
// not named here, so an unknown status is listed at the top.
int UITowerInfoQuest::StatusWeight(int status) {
  switch (status) {
    case kActive: return 1;
    case kAccepted: return 2;
    case kLocked: return 3;
    case kCompleted: return 4;
    case kCompletable:
    default: return 0;
  }
}

void UITowerInfoQuest::Awake() {
  UiParts::Write(richTextLabelQuestTabTitle.Get(), "QuestUI_towermission_tab_title2");
  UiParts::Write(richTextLabelQuestEmpty.Get(), "Quest_Nothing");
}

void UITowerInfoQuest::Start() {
  engine::ScrollRect* area = scrollRectQuestScrollView.Get();
  engine::SceneObject* cell = sceneObjectUiquestinfopanelrowitem.Get();
  if (!area || !cell) return;
  area->SetHorizontal(false);
  area->SetVertical(true);
  // The callback holds a reference that is checked on each call, not a bare pointer, as the list
  // may call it at a later time.
  engine::Ref<UITowerInfoQuest> self(this);
  _list = RecyclingRows::Vertical<UITowerInfoQuestCell>(
      area, cell,
      [self](int index, UITowerInfoQuestCell* row) {
        if (UITowerInfoQuest* view = self.Get()) view->FillRow(index, row);
      },
      {.clone = [](engine::Transform* parent) {
        return UiParts::Rect(parent, "UIQuestInfoPanelRowItem", {380, 80}, {0, 0});
      }});
  _list->MakeList(kFirstRows);
  // SetQuestData may have run while there was no list; this shows what it stored.
  RefreshQuestList();
}

void UITowerInfoQuest::OnEnable() {
  engine::Ref<UITowerInfoQuest> self(this);
  refreshListen_ = QuestsFace::Get().ListenQuestRefresh([self] {
    UITowerInfoQuest* view = self.Get();
    if (!view) return;
    // Any refresh counts as the answer. The flag has to fall before RefreshQuestList, which would
    // otherwise keep the list empty; Start's own call leaves the flag alone and so does not end a
    // wait.
    view->_waitingRewards = false;
    view->RefreshQuestList();
  });
}

void UITowerInfoQuest::OnDisable() {
  // The quest service may already be withdrawn when the view is disabled.
  if (FaceSlot<QuestsFace>::IsProvided()) QuestsFace::Get().StopListenQuestRefresh(refreshListen_);
  refreshListen_ = 0;
}

void UITowerInfoQuest::SetQuestData() {
  QuestsFace& quests = QuestsFace::Get();
  const std::vector<MirelDungeonQuest> list = quests.DungeonSubQuests();
  const int n = static_cast<int>(list.size());
  questDataList.clear();
  noRewardQuestIdList.clear();
  // A new fill forgets what was asked, so a reward still missing is requested once more.
  askedRewardQuestIds_.clear();
  _waitingRewards = false;
  for (int i = 0; i < n; ++i) {
    const MirelDungeonQuest& quest = list[static_cast<std::size_t>(i)];
    if (quest.questType != kKeepQuestType) continue;
    if (!quests.HasQuestReward(quest.questId)) noRewardQuestIdList.push_back(quest.questId);
    // The key joins status and list order: i is below n, so the blocks of two weights cannot
    // overlap. With n = 4, a completable quest at index 2 gets 2 + 4 * 0 = 2 and a completed one
    // at index 0 gets 0 + 4 * 4 = 16.
    questDataList.push_back(RowData{i + n * StatusWeight(quest.status), quest.questId, 1});
  }
  std::stable_sort(questDataList.begin(), questDataList.end(),
                   [](const RowData& a, const RowData& b) { return a.sort < b.sort; });
  // RefreshQuestList takes the row count and the empty notice from this value, so it is set first.
  questListCount = static_cast<int>(questDataList.size());
  RefreshQuestList();
}

void UITowerInfoQuest::RefreshQuestList() {
  QuestsFace& quests = QuestsFace::Get();
  // The rewards of the answer are cached now: only those still missing wait.
  noRewardQuestIdList.erase(std::remove_if(noRewardQuestIdList.begin(), noRewardQuestIdList.end(),
                                           [&quests](const std::string& id) { return quests.HasQuestReward(id); }),
                            noRewardQuestIdList.end());
  // A quest the answer gave no reward for (the server has none) is asked
  // only once: asking again on every answer would never end. Its row shows
  // without rewards.
  std::vector<std::string> toAsk;
  for (const std::string& id : noRewardQuestIdList) {
    if (std::find(askedRewardQuestIds_.begin(), askedRewardQuestIds_.end(), id) == askedRewardQuestIds_.end())
      toAsk.push_back(id);
  }
  if (!toAsk.empty()) {
    askedRewardQuestIds_.insert(askedRewardQuestIds_.end(), toAsk.begin(), toAsk.end());
    quests.SendQuestRewardItems(toAsk);
    _waitingRewards = true;
    // The rows are taken away during the wait; the empty notice keeps its state, since the quests
    // are not shown yet.
    if (_list) _list->MakeList(0);
    return;
  }
  // Until a reward answer (or a quest push) comes, the list keeps waiting.
  if (_waitingRewards) {
    if (_list) _list->MakeList(0);
    return;
  }
  // Reached only when nothing is awaited, so the notice means that no keep quest exists, not that
  // rewards are on their way.
  if (engine::SceneObject* empty = sceneObjectEmptyquest.Get()) empty->SetActive(questListCount == 0);
  if (!_list) return;
  _list->MakeList(questListCount);
  _list->Refresh();
}

void UITowerInfoQuest::FillRow(int index, UITowerInfoQuestCell* cell) {
  if (!cell) return;
  // The list can ask for more rows than there are quests, as Start makes kFirstRows of them; cells
  // beyond the data or during a wait are hidden.
  const bool listed = index >= 0 && index < static_cast<int>(questDataList.size()) && !_waitingRewards;
  cell->sceneObject()->SetActive(listed);
  if (!listed) return;
  const RowData& row = questDataList[static_cast<std::size_t>(index)];
  QuestsFace::Get().SetQuestInfoRow(*cell->sceneObject(), row.quest_id, row.status);
}

// Returns null before Start has made the list, and when the list has no cell for the position.
engine::SceneObject* UITowerInfoQuest::Row(int position) {
  UITowerInfoQuestCell* cell = _list ? _list->Get(position) : nullptr;
  return cell ? cell->sceneObject() : nullptr;
}
