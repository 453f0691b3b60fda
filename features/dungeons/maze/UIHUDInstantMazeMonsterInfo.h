#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class RecyclingListItem;
class SceneObject;
class Transform;
}  // namespace engine

namespace Data::InstantMaze::DungeonInfo {
class TargetDungeonInfo;
}

class UICommonLoopListView;
class UIHUDInstantMaze;
class UINearTargetListItem;

// The maze HUD's list of the room's monsters ("mob" NPC types), in the
// order they appeared, numbered from 1. A row's touch picks its monster; a
// monster whose hit points reach 0 leaves the list (and the pick, when it
// was picked). It follows the run state's pick while it is shown. The list
// listens to each listed actor's hit points with its own listener only, so
// the other views listening to the same actor keep theirs.
class UIHUDInstantMazeMonsterInfo : public engine::Behaviour {
 public:
  static constexpr int kRowsInView = 7;

  static UIHUDInstantMazeMonsterInfo* Build(engine::Transform* parent);

  // The recycling list of near-target rows, one per listed monster.
  engine::Ref<UICommonLoopListView> _scrollViewMonsterList;
  std::vector<std::int64_t> _targetAllList;
  std::optional<std::int64_t> SelectedItem;  // the actor of the selected row
  std::int64_t _selectedInstantID = -1;

  void SetAddMonsterActor(std::int64_t addActor);
  void Refresh();
  void ClearTargetList();
  void Clear();
  void RefreshMonsterList();
  void UpdateTargetMonster(std::int64_t instanceID);
  bool IsShow() const;
  void ClearSelectedFrameAll();
  void OnClickMonster(std::int64_t actorId);
  // The row showing the monster at the index; null while out of view.
  UINearTargetListItem* ShownRow(int index) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void UpdateDungeonInfoData(Data::InstantMaze::DungeonInfo::TargetDungeonInfo& target);
  void OnChangeHp(std::int64_t instanceId, std::int64_t cur, std::int64_t max);
  void ResetTarget(std::int64_t actorId);
  void DrawRow(engine::RecyclingListItem& item, int index);
  std::vector<UINearTargetListItem*> CreatedRows() const;

  std::map<std::int64_t, engine::EventToken> _hpTokens;
  std::optional<engine::EventToken> _subscription;
};
