#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "services/QuestsFace.h"
#include "ui/framework/UIWindow.h"
#include "ui/widgets/topbar/ISubLayerUIContents.h"

class MirelActor;
class UICatagoryTab;
class UINearTargetListItem;
namespace engine {
class RecyclingListItem;
class RecyclingListView;
class ScrollRect;
class SceneObject;
class Transform;
}  // namespace engine
namespace KVNF {
class sc_channel_playstart_res;
}

// The near-target list of the minimap area: a search over the actors in the
// player's battle sight (at most eight, players first by level, then the
// others by distance), numbered over their heads and listed as rows; a tap
// targets, PK-targets or rescues the actor. Four filter tabs restrict the
// search to all, NPCs, players or monsters.
class UINearTargetListPanel : public UIWindow, public ISubLayerUIContents {
 public:
  ~UINearTargetListPanel() override;
  enum class TargetType : int { ALL = 0, NPC = 1, PC = 2, MONSTER = 3 };
  static constexpr int LimitCount = 8;
  static constexpr int kTutorialActorKey = 104005;

  // The panel's parts under `root`, with the widgets it looks up.
  static UINearTargetListPanel* Build(engine::SceneObject& root);

  void Show();
  void Hide() override;
  bool IsShow() const override;
  void FindTargets();
  void Refresh();
  void ClearTargetList();
  std::vector<MirelActor*> SearchTargetType(TargetType targetType);
  void SetTargetsNickname();
  void SetSortTagoryTabLock(bool isLock);
  static NpcQuestState GetNPCQuestState(MirelActor& actor);
  static std::string GetNPCIconPath(MirelActor& actor);
  void OnClickedNearNpcItem(UINearTargetListItem* target);
  void ClearSelectedFrameAll();
  void OnEventChangeHpListener(std::int64_t instanceId, std::int64_t prev, std::int64_t cur, std::int64_t max);
  void ResetTarget(MirelActor& target);
  void OnSearchFinished();
  void OnChangeCatagoryTab(int index) { _curTarget = static_cast<TargetType>(index); }
  void OnClickCatagoryTab(int index, bool isOn);
  void OnChangeSelectedAID(std::int64_t selectedAID);
  void EventPlayStartResListener(const KVNF::sc_channel_playstart_res& res);

  std::int64_t SelectedInstanceId() const;
  bool IsSearching() const { return _isSearching; }
  const std::vector<engine::Ref<MirelActor>>& Targets() const { return _targetAllList; }
  const std::vector<int>& TargetOrder() const { return _targetOrder; }
  // The row shown for a list index, none when it is out of view.
  UINearTargetListItem* ShownRow(int index) const;

  engine::Ref<engine::RecyclingListView> _scrollListView;
  engine::Ref<UICatagoryTab> _sortCatagoryTab;
  engine::Ref<engine::ScrollRect> _scrollRect;
  UINearTargetListItem* SelectedItem = nullptr;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void InitControl();
  bool IsListed(MirelActor& actor, TargetType targetType, MirelActor& self) const;
  void Listen(MirelActor& actor);
  void SortTargets();
  void OnItemUpdate(engine::RecyclingListItem& item, int index);
  void UpdateListItemListener(int index, UINearTargetListItem& row);
  MirelActor* FindListed(std::int64_t instanceId) const;
  void DropTarget(std::size_t index);

  std::vector<engine::Ref<MirelActor>> _targetAllList;
  std::vector<int> _targetOrder;
  std::map<std::int64_t, engine::EventToken> _hpTokens;
  TargetType _curTarget = TargetType::ALL;
  bool _isSearching = false;
  bool _isInit = false;
  engine::EventToken _playStartToken;
  engine::EventToken _selectedToken;
};
