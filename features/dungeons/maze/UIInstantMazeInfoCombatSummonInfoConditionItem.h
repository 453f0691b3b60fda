/*
 * Declares the condition row, which keeps the last condition it was given beside the widgets that
 * display it.
 */
#pragma once

#include <vector>

#include "data/rows/GameInstantSummonConditionData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine

// One servant condition of a maze floor: its text, marked met or unmet.
class UIInstantMazeInfoCombatSummonInfoConditionItem : public engine::Behaviour {
 public:
  static UIInstantMazeInfoCombatSummonInfoConditionItem* Build(engine::Transform* parent);

  engine::Ref<engine::SceneObject> _inactiveObject, _activeObject;
  // One label per look, the unmet one first, both given the same text.
  std::vector<engine::Ref<engine::RichTextLabel>> _conditionLabels;

  void SetData(const GameInstantSummonConditionData::Ptr& condition, bool pass);
  // Reflects the latest SetData, so it is null when that call passed no condition.
  const GameInstantSummonConditionData::Ptr& Condition() const { return _curConditionData; }

 private:
  GameInstantSummonConditionData::Ptr _curConditionData;
};
