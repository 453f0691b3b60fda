#pragma once

#include "combat/skill/ControlSkillState.h"
#include "services/CombatFace.h"

// A skill aimed at a ground point or direction the player picks by
// dragging the skill d-pad: the aiming shape follows the aim point, the
// release chooses the target points (or cancels over the d-pad's cancel
// area) and the next frame sends. This state never walks.
class ControlSkillSelectPositionState final : public ControlSkillState {
 public:
  static constexpr float kSelfConeReach = 1.2f;

  ControlSkillSelectPositionState(MirelControlStateManager& manager, MirelSkillSlotManager& slots);

  void SkillControlBegin() override;
  void EnterState() override;
  void UpdateState(float fDelta) override;
  void LeaveState() override;
  bool SkillControlMoveEnd(const engine::Vector3& rayOrigin, const engine::Vector3& rayDirection, int phase,
                           const engine::Vector3& position) override;

  SkillUIRangeType RangeType() const { return curSkillSelectRangeType_; }
  const engine::Vector3& TargetPosition1() const { return skillTargetPos1_; }
  const engine::Vector3& TargetPosition2() const { return skillTargetPos2_; }

 private:
  void ChooseTargetPoints();

  SkillUIRangeType curSkillSelectRangeType_ = SkillUIRangeType::SelfCircle;
  float rangeUISize_ = 0.0f;
  engine::Vector3 targetConeStart_;
};
