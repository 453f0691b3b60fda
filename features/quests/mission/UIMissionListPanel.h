#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class QuestState;
namespace engine {
class RecyclingListItem;
class RecyclingListView;
class Transform;
}  // namespace engine

// The mission window's scrolling list: the missions (sub-tab 1) of the
// states it is given, completable first, then in progress, then done, by
// the missions' own order when asked, each bound to a recycled mission item.
class UIMissionListPanel : public engine::Behaviour {
 public:
  static constexpr int kMissionSubTab = 1;

  static UIMissionListPanel* Build(engine::Transform* parent);

  // Empties the list view.
  void Init();
  void MakeMissionList(const std::vector<QuestState*>& questList, bool useSortOrder);
  static void SortMissions(std::vector<QuestState*>& list, bool useSortOrder);
  const std::vector<QuestState*>& MissionList() const { return _missionList; }
  engine::RecyclingListView* ListView() const { return _uiMissionScrollView.Get(); }

 private:
  void UpdateMissionItemListener(engine::RecyclingListItem* row, int index);
  void ShowList();

  std::vector<QuestState*> _missionList;
  engine::Ref<engine::RecyclingListView> _uiMissionScrollView;
  bool _isInit = false;
};
