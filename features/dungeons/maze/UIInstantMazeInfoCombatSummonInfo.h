#pragma once

#include <memory>
#include <vector>

#include "data/rows/GameInstantSummonConditionData.h"
#include "data/rows/GameInstantTableData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "ui/framework/UICommonScrollView.h"
#include "util/SingleInstance.h"

namespace engine {
class Button;
class RichTextLabel;
class SceneObject;
class ScrollRect;
class Transform;
}  // namespace engine

class UIInstantMazeInfoCombatSummonInfoConditionItem;
class UIInstantMazeInfoCombatSummonInfoSummonSlot;

// The combat summon view of the maze information screen: the floor's
// servant conditions, each marked met or not, and the four servant slots.
// Touching a slot marks it as the one being chosen in the maze entry and
// opens the servant management panel over the maze screens, which are
// hidden while it is open; the servant chosen there reaches the maze
// entry, and the slots and marks are drawn again when the panel closes.
// Each floor shown starts with empty slots.
class UIInstantMazeInfoCombatSummonInfo : public engine::Behaviour {
 public:
  static constexpr int kSlotCount = 4;

  static UIInstantMazeInfoCombatSummonInfo* Build(engine::Transform* parent);
  static UIInstantMazeInfoCombatSummonInfo* Get() { return SingleInstance<UIInstantMazeInfoCombatSummonInfo>::Get(); }

  engine::Ref<engine::SceneObject> _combatConditions;
  engine::Ref<engine::RichTextLabel> _conditionTitle, _summonInfoTitle, _changeSummonTitle, _combatSummonTitle;
  engine::Ref<engine::Button> _combatSummonInfoButton;
  engine::Ref<engine::SceneObject> _selectSummons;
  engine::Ref<engine::ScrollRect> _conditionScrollRect;
  engine::Ref<engine::SceneObject> _conditionItemTemplate;
  std::unique_ptr<UICommonScrollView<UIInstantMazeInfoCombatSummonInfoConditionItem>> _conditionScrollView;
  std::vector<engine::Ref<UIInstantMazeInfoCombatSummonInfoSummonSlot>> _summonSlots;

  void SetData(int dungeonID);
  void RefreshSummon();
  void SetActiveUI(bool value);
  void OnClickGoToSelectSummon(int slotIndex);
  void OnOpenedSarvantManagementPanel();
  void OnFinishedSelectSummon();
  const std::vector<GameInstantSummonConditionData::Ptr>& ConditionList() const { return _curConditionDataList; }
  // The condition row shown for an element of the list (none out of view).
  UIInstantMazeInfoCombatSummonInfoConditionItem* ConditionCell(int index);

  UIInstantMazeInfoCombatSummonInfo();
  ~UIInstantMazeInfoCombatSummonInfo() override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Init();
  void OnUpdateConditionItem(int index, UIInstantMazeInfoCombatSummonInfoConditionItem* item);

  bool _isInit = false;
  GameInstantTableData::Ptr _curTableData;
  std::vector<GameInstantSummonConditionData::Ptr> _curConditionDataList;
};
