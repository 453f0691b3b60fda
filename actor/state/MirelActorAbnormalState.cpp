/*
 * Runs the actor's abnormal effects frame by frame and, once none is playing, hands the actor on:
 * to idle, or to a change reserved in the state machine. Leaving the state also ends effects that
 * are still running.
 */
#include "actor/state/MirelActorAbnormalState.h"

#include "actor/ActorCodes.h"
#include "actor/MirelActor.h"
#include "actor/MirelActorTransform.h"
#include "engine/physics/CharacterController.h"

void MirelActorAbnormalState::UpdateState(float fDelta) {
  MirelActorState::UpdateState(fDelta);
  // The effects advance before the check, so the frame that ends the last one already moves the
  // actor on.
  _mirelAbnormalEffect.Update();
  if (!_mirelAbnormalEffect.IsPlay()) CheckPlayReserveState();
}

void MirelActorAbnormalState::CheckPlayReserveState() {
  MirelActorStateMachine& machine = _actor->ActorStateMachine();
  if (machine.IsPossibleAbnormalState()) {
    _actor->DoIdle(IdleStatePlayType::None, false);
    return;
  }
  // A death reserved beside a groggy change is where the actor ends up:
  // it plays, and the groggy change goes with it.
  if (machine.IsReserveState(MirelActorStateType::Dead)) {
    machine.DoChangeReserveState(MirelActorStateType::Dead);
    machine.ClearReserveState();
    return;
  }
  machine.DoChangeReserveState(MirelActorStateType::GroggyState);
}

void MirelActorAbnormalState::LeaveState() {
  MirelActorState::LeaveState();
  // A move controller found disabled is switched on again here, so that the next state does not
  // start with it off.
  if (_actorTransform && _actorTransform->MoveController() && !_actorTransform->MoveController()->enabled()) {
    _actorTransform->MoveController()->SetEnabled(true);
  }
  _mirelAbnormalEffect.RemoveAllEffect();
}
