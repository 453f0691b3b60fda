/*
 * Walks the actor to a commanded place and returns it to idle on arrival. EnterState either gives
 * the transform a target, for a plain move, or only hooks up the completion, for a d-pad move
 * whose way points come from elsewhere. The transform reports the end through
 * onCompletedMoveToTarget, which sets a flag, and UpdateState acts on it.
 */
#include "actor/state/MirelActorMoveState.h"

#include "actor/ActorCodes.h"
#include "actor/MirelActor.h"
#include "actor/MirelActorTransform.h"
#include "actor/MirelControlActor.h"
#include "core/MirelClock.h"
#include "core/playfx/MirelActorEvent.h"
#include "engine/core/Ref.h"
#include "services/InputCameraFace.h"

// The owner check protects the raw state pointer: once the actor is gone, the callback does
// nothing.
void MirelActorMoveState::HandOverCompletion() {
  if (!_actorTransform) return;
  engine::Ref<MirelActor> owner(_actor);
  MirelActorMoveState* self = this;
  _actorTransform->onCompletedMoveToTarget = [owner, self] {
    if (owner) self->OnCompletedMoveToTarget();
  };
}

void MirelActorMoveState::EnterState() {
  MirelActorState::EnterState();
  arrive_time = 0;
  IsCompleteMove = false;
  if (!IsCheckCapsule() || !_actorTransform) {
    _actor->DoIdle(IdleStatePlayType::None, false);
    return;
  }
  const auto* event = Param<std::shared_ptr<MirelActorEvent>>(paramObj0);
  _actorEvent = event ? *event : nullptr;
  const int* type = Param<int>(paramObj1);
  moveStateType = type ? *type : MoveStateType::Normal;
  if (_actorEvent) arrive_time = _actorEvent->subId;
  _isControlActor = _actor->IsControlActor();
  _actorTransform->SetMoveDeltaStartTime();
  realTimeStamp = MirelClock::RealtimeSinceStartup();
  if (moveStateType == MoveStateType::DPad) {
    HandOverCompletion();
    return;
  }
  if (moveStateType != MoveStateType::Normal) return;
  // A plain move needs its command: without one there is nowhere to go.
  if (!_actorEvent) {
    _actor->DoIdle(IdleStatePlayType::None, false);
    return;
  }
  cur = _actor->Position();
  dest = _actorEvent->targetLocation.clientCoord;
  _moveSpd = _actorEvent->moveSpd;
  _actor->SetTargetPosition(dest);
  moveMagnitude = engine::Vector3::Distance(cur, dest);
  // Set before the target is given, so the callback is in place whenever the move ends.
  HandOverCompletion();
  const bool accepted =
      _actorEvent->lstWayPoint.empty()
          ? _actorTransform->SetMoveTarget(cur, dest, 0.0f, _moveSpd, static_cast<float>(arrive_time))
          : _actorTransform->SetMoveTarget(&_actorEvent->lstWayPoint, cur, _moveSpd, static_cast<float>(arrive_time));
  if (!accepted) {
    _actor->DoIdle(IdleStatePlayType::None, false);
    return;
  }
  if (arrive_time < 1) {
    SetMoveAnimValue(_moveSpd);
  } else {
    // With an arrival time in milliseconds the animation speed follows from the distance: 6 units
    // in 3000 ms give 6 / 3 = 2 units a second. Below 1 ms the commanded speed is used, which also
    // avoids dividing by zero.
    SetMoveAnimValue(_actorTransform->GetDistanceFromWaypoint() / (static_cast<float>(arrive_time) * 0.001f));
  }
}

void MirelActorMoveState::UpdateState(float fDelta) {
  MirelActorState::UpdateState(fDelta);
  // A d-pad walk animates at the speed the pad gave its way points.
  if (moveStateType == MoveStateType::DPad && _actorTransform && _actorTransform->MoveSpeed() != _moveSpd) {
    SetMoveAnimValue(_actorTransform->MoveSpeed());
  }
  UpdateActorMoveState();
  if (_isControlActor && _actor->IsControlActor()) static_cast<MirelControlActor*>(_actor)->PortalOuted().ManualUpdate();
  // The change to idle waits until here, so the state is not left from inside the transform's
  // callback.
  if (IsCompleteMove) _actor->DoIdle(idleStatePlayType, false);
}

void MirelActorMoveState::OnCompletedMoveToTarget() {
  // The player is where the tapped ground's cursor stood.
  if (_actor && _actor->IsControlActor()) InputCameraFace::Get().HideMoveCursor();
  idleStatePlayType = IdleStatePlayType::None;
  IsCompleteMove = true;
}

void MirelActorMoveState::LeaveState() {
  MirelActorState::LeaveState();
  if (!_actorTransform) return;
  // The last position update must come before CancelMove, which drops the move it works from.
  _actorTransform->UpdateMove(_actor, true);
  _actorTransform->CancelMove();
}
