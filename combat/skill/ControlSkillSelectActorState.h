#pragma once

#include <cstdint>

#include "combat/skill/ControlSkillState.h"

// A skill aimed at an actor the player picks by dragging the skill d-pad:
// a circle follows the aim point, the actor under it is the candidate, and
// the release makes it the target (an ally or party member, or an enemy
// the player may attack). The player then walks into range and sends.
class ControlSkillSelectActorState final : public ControlSkillState {
 public:
  static constexpr float selectCirleRange = 2.0f;
  static constexpr float kCollisionRadius = 2.0f;

  ControlSkillSelectActorState(MirelControlStateManager& manager, MirelSkillSlotManager& slots);

  void EnterState() override;
  void UpdateState(float fDelta) override;
  void LeaveState() override;
  bool SkillControlMoveEnd(const engine::Vector3& rayOrigin, const engine::Vector3& rayDirection, int phase,
                           const engine::Vector3& position) override;

  std::int64_t SelectedActorId() const { return curSelectedActorId_; }

 private:
  MirelActor* Candidate() const;
  // The highlighted candidate follows the aim: the old one's highlight
  // stops, the new one's starts (none clears it).
  void SetSelected(const MirelActor* candidate);
  void Choose();

  std::int64_t curSelectedActorId_ = 0;
};
