#pragma once

#include "actor/state/MirelActorBaseJumpState.h"

// A jump link inside a walking path: a short hop to the next point of the
// path, then what the actor was doing goes on (a walk along the rest of
// the path, or the local player's walk to its target); leaving at any
// time lands the actor on the mesh at the hop's target point.
class MirelActorCutNaviMoveState final : public MirelActorState {
 public:
  enum class MoveTargetType { JUMP = 0, NONE = 1 };
  using JumpStateType = MirelActorBaseJumpState::JumpStateType;
  static constexpr float kFlightSpeed = 20.0f;

  using MirelActorState::MirelActorState;

  void EnterState() override;
  void UpdateState(float fDelta) override;
  void LeaveState() override;
  void CheckLandingPlayAnimArrive();

  JumpStateType jumpStateType = JumpStateType::JumpStart;
  const engine::Vector3& TargetPos() const { return targetPos; }

 private:
  void OnFlyFinish();
  void PlayHop(const char* animation);

  MoveTargetType moveTargetType = MoveTargetType::NONE;
  engine::Vector3 targetPos;
  float curTick = 0.0f;
  int prevStateKey = -1;
  float arrive_time = 0.0f;
  float originMoveSpd = 0.0f;
  bool landed_ = false;
};
