#pragma once

#include "actor/state/MirelActorState.h"
#include "engine/math/Vector3.h"

class MirelControlActor;

// Walking along a path to a commanded position (a move command), or
// following the local player's d-pad; arrival, or no path, goes idle.
class MirelActorMoveState final : public MirelActorState {
 public:
  // GameActorMoveStateType.
  struct MoveStateType {
    static constexpr int Normal = 0, DPad = 1;
  };

  using MirelActorState::MirelActorState;

  void EnterState() override;
  void UpdateState(float fDelta) override;
  void LeaveState() override;
  void OnCompletedMoveToTarget();

  float moveMagnitude = 0.0f;
  int moveStateType = MoveStateType::Normal;
  int idleStatePlayType = 3;
  bool IsCompleteMove = false;
  int arrive_time = 0;
  float realTimeStamp = 0.0f;
  engine::Vector3 cur;
  engine::Vector3 dest;

 private:
  void HandOverCompletion();

  bool _isControlActor = false;
};
