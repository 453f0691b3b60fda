/*
 * Takes the revive clip's length on entry and counts it down by frame time, forcing idle on the
 * first update that reaches zero; a length of 0 therefore ends on the first update, model or not.
 */
#include "actor/state/MirelActorReviveState.h"

#include "actor/ActorCodes.h"
#include "actor/AnimationState.h"
#include "actor/MirelActor.h"
#include "actor/state/MirelModel.h"

void MirelActorReviveState::EnterState() {
  MirelActorState::EnterState();
  _toIdleStateTick = AnimationLength("groggy_revive");
  if (MirelModel* model = Model()) {
    model->SetAnimation("groggy_revive", AnimationState::GROGGY, 1.0f, 0.0f, false, false, false);
  }
}

void MirelActorReviveState::UpdateState(float fDelta) {
  MirelActorState::UpdateState(fDelta);
  _toIdleStateTick -= fDelta;
  if (_toIdleStateTick > 0.0f) return;
  _toIdleStateTick = 0.0f;
  _actor->DoIdle(IdleStatePlayType::FORCE_IDLE, false);
}
