/*
 * Plays the death animation chosen by the int in paramObj0, taking the normal death when none is
 * given. Three types start their clip on enter; GroggyToDead only arms a countdown there, and
 * UpdateState starts its clip when the time is up. Leaving puts the type back to Empty.
 */
#include "actor/state/MirelActorDeadState.h"

#include "actor/AnimationState.h"
#include "actor/MirelActor.h"
#include "actor/state/MirelModel.h"
#include "engine/core/Time.h"
#include "services/InputCameraFace.h"

void MirelActorDeadState::EnterState() {
  MirelActorState::EnterState();
  _delayTick = 0.0f;
  _delayExcute = false;
  const int* type = Param<int>(paramObj0);
  deadStateType = type ? *type : Type::Normal;
  switch (deadStateType) {
    case Type::Normal:
      PlayAnimation(AnimationState::DEAD);
      break;
    case Type::Aleady_Dead:
      PlayAnimation(AnimationState::DEAD, 1.0f, 1.0f, true);
      break;
    case Type::Play_Other_Dead_Anim:
      PlayAnimation(AnimationState::DEAD2);
      break;
    case Type::GroggyToDead:
      _delayTick = kGroggyToDeadDelay;
      _delayExcute = true;
      break;
    default:
      break;
  }
  // The cursors (the move marker, the target ring) point at nothing now.
  InputCameraFace::Get().HideCursorAll();
}

void MirelActorDeadState::UpdateState(float fDelta) {
  MirelActorState::UpdateState(fDelta);
  if (!_delayExcute) return;
  _delayTick -= static_cast<float>(engine::Time::deltaTime());
  if (_delayTick > 0.0f) return;
  // The flag is dropped before the clip starts, so groggy_dead is set once per enter.
  _delayExcute = false;
  // SetDeadStateType can change the type during the wait; the late clip is then left out.
  if (deadStateType != Type::GroggyToDead) return;
  if (MirelModel* model = Model()) {
    model->SetAnimation("groggy_dead", AnimationState::GROGGY, 1.0f, 0.0f, false, false, false);
  }
}

void MirelActorDeadState::LeaveState() {
  MirelActorState::LeaveState();
  deadStateType = Type::Empty;
}
