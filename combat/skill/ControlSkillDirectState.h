#pragma once

#include "combat/skill/ControlSkillState.h"

// A skill aimed at the current target or at nothing: walks into range of
// the target, then sends; a range-check skill sends at once when an enemy
// is near, a tap on the ground cancels the aiming.
class ControlSkillDirectState final : public ControlSkillState {
 public:
  ControlSkillDirectState(MirelControlStateManager& manager, MirelSkillSlotManager& slots);

  void EnterState() override;
  void UpdateState(float fDelta) override;
  void LeaveState() override;
  bool SkillControlMoveEnd(const engine::Vector3& rayOrigin, const engine::Vector3& rayDirection, int phase,
                           const engine::Vector3& position) override;

 private:
  void EnterDirectEnemy();
  void EnterRangeCheck();
  // The actor the player walks to when its state is the walk to a tapped
  // target (null otherwise).
  MirelActor* MoveTargetActor() const;
  // The reach of a range-check skill shown on the ground for 3 s.
  void ShowReach();
};
