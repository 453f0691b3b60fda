/*
 * Holds the filtered and sorted missions as borrowed pointers and feeds them to a recycling list
 * view. MakeMissionList fills the vector, ShowList passes its size to the view, and the view then
 * calls UpdateMissionItemListener with an index into that vector for a row it binds. The states
 * belong to the caller, so a new list has to be made before rows are bound again once any of them
 * is gone.
 */
#include "features/quests/mission/UIMissionListPanel.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingListItem.h"
#include "engine/ui/RecyclingListView.h"
#include "features/quests/mission/UIMissionItem.h"
#include "features/quests/model/QuestStat.h"
#include "features/quests/model/QuestState.h"
#include "ui/framework/RecyclingRows.h"
#include "ui/framework/UiParts.h"

UIMissionListPanel* UIMissionListPanel::Build(engine::Transform* parent) {
  engine::SceneObject* area = UiParts::Rect(parent, "MissionList", {860, 300}, {0, -110});
  engine::RecyclingListView* list = RecyclingRows::List(*area);
  auto* panel = area->AddComponent<UIMissionListPanel>();
  panel->_uiMissionScrollView = list;
  return panel;
}

void UIMissionListPanel::Init() {
  _missionList.clear();
  ShowList();
}

void UIMissionListPanel::SortMissions(std::vector<QuestState*>& list, bool useSortOrder) {
  auto key = [useSortOrder](QuestState* s) {
    // Lower keys come first. With the order in use, a completable mission of order 30 gets -170,
    // one in progress of order 10 gets -40 and a completed one of order 5 gets 5. The groups stay
    // apart while orders are not negative and stay below 50.
    const int weight = s->status() == QuestStat::COMPLETABLE ? -200 : s->status() == QuestStat::COMPLETED ? 0 : -50;
    const GameQuestData::Ptr& row = s->questData();
    return weight + (useSortOrder && row ? row->quest_order : 0);
  };
  std::stable_sort(list.begin(), list.end(), [&](QuestState* a, QuestState* b) { return key(a) < key(b); });
}

void UIMissionListPanel::MakeMissionList(const std::vector<QuestState*>& questList, bool useSortOrder) {
  _missionList.clear();
  for (QuestState* state : questList) {
    if (state && state->subtab() == kMissionSubTab) _missionList.push_back(state);
  }
  SortMissions(_missionList, useSortOrder);
  ShowList();
}

void UIMissionListPanel::ShowList() {
  engine::RecyclingListView* list = _uiMissionScrollView.Get();
  if (!list) return;
  if (!_isInit) {
    _isInit = true;
    engine::Ref<UIMissionListPanel> self(this);
    RecyclingRows::Start(
        *list, UIMissionItem::kTemplateName, [](engine::Transform* parent) { return UIMissionItem::Build(parent); }, 0,
        [self](engine::RecyclingListItem* row, int index) {
          if (self) self->UpdateMissionItemListener(row, index);
        });
  }
  list->SetListItemCount(static_cast<int>(_missionList.size()), false);
  // The count can be unchanged while the missions behind it differ, so the visible rows are bound
  // again too.
  list->RefreshAllShownItems();
}

void UIMissionListPanel::UpdateMissionItemListener(engine::RecyclingListItem* row, int index) {
  if (!row || index < 0 || index >= static_cast<int>(_missionList.size())) return;
  if (auto* item = row->sceneObject()->GetComponent<UIMissionItem>()) item->Set(_missionList[static_cast<std::size_t>(index)]);
}
