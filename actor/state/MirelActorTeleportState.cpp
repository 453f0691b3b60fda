/*
 * Runs an actor's teleport as a state timed by the real-time clock instead of summed frame deltas.
 * EnterState copies the status and finish callback from the two parameter slots and stamps the
 * start; UpdateState compares the elapsed time with _teleportTime, runs the callback and sends the
 * actor to idle. On an arrival a separate timer shows the hidden model in time for its end
 * animation. LeaveState reverts the render, input and camera changes, so each entry relies on it
 * being called.
 */
#include "actor/state/MirelActorTeleportState.h"

#include "actor/ActorCodes.h"
#include "actor/AnimationState.h"
#include "actor/MirelActor.h"
#include "actor/state/MirelModel.h"
#include "core/MirelClock.h"
#include "engine/core/Ref.h"
#include "services/ActorPresentationFace.h"
#include "services/ClientCoreFace.h"
#include "services/InputCameraFace.h"
#include "services/WidgetsFace.h"
#include "util/MirelTimerEvent.h"
#include "util/MirelUtil.h"

namespace {
using TeleportStatus = MirelActor::TeleportStatus;
}

MirelActorTeleportState::MirelActorTeleportState(int stateKey, MirelActor& actor)
    : MirelActorState(stateKey, actor), teleportEndTimerHash(MirelUtil::GetGuidHashString()) {}

void MirelActorTeleportState::EnterState() {
  MirelActorState::EnterState();
  const TeleportStatus* status = Param<TeleportStatus>(paramObj0);
  // A missing status becomes End, for which UpdateState has no branch: the callback then does not
  // run and the state does not idle by itself.
  _status = static_cast<int>(status ? *status : TeleportStatus::End);
  _checkStartupTime = MirelClock::RealtimeSinceStartup();
  const auto* onFinish = Param<std::function<void()>>(paramObj1);
  _onFinishAction = onFinish ? *onFinish : nullptr;
  _isEndAnim = false;
  // The start's callback runs at its first update, whatever an earlier
  // arrival left behind.
  _teleportTime = 0.0f;
  // Without a play scene _teleportTime stays 0, so even an Arrive finishes at its first update and
  // nothing is hidden.
  if (!ClientCoreFace::Get().HasPlayScene()) return;
  if (_status == static_cast<int>(TeleportStatus::Arrive)) {
    _teleportTime = kArriveTime;
    _actor->SetRender(false, ModelRenderType::SKILL);
    // The delay places the end of the clip at kArriveTime: a 0.5 s animation is started at 1.5 s
    // and ends at 2.0 s.
    const float showAt = kArriveTime - AnimationLength(kEndAnimation);
    engine::Ref<MirelActor> owner(_actor);
    // self is a raw pointer, so the timer callback touches it only after owner has proved to be
    // set.
    MirelActorTeleportState* self = this;
    MirelTimerEvent::Play(_actor, teleportEndTimerHash, 0.0f, showAt, MirelTimerEvent::UpdateEvent(),
                          MirelTimerEvent::FinishEvent(std::function<void()>([owner, self] {
                            if (owner) self->OnTeleportEndTimer();
                          })));
  } else if (_status == static_cast<int>(TeleportStatus::Start) && _actor->IsControlActor()) {
    // The player leaves: the content panels close and the input waits.
    WidgetsFace& widgets = WidgetsFace::Get();
    if (widgets.IsContentsShow()) widgets.HideContentsTopbar();
    InputCameraFace::Get().SetBlockImage(true);
  }
  // The teleport camera moves towards the local player: only its own
  // teleport drives it.
  if (_actor->IsControlActor()) InputCameraFace::Get().SetTeleportCamera(_status);
}

void MirelActorTeleportState::OnTeleportEndTimer() {
  _actor->SetRender(true, ModelRenderType::SKILL);
  if (MirelModel* model = Model()) {
    model->SetAnimation(kEndAnimation, AnimationState::EMOTION, 1.0f, 0.0f, false, false, false);
  }
}

void MirelActorTeleportState::UpdateState(float fDelta) {
  MirelActorState::UpdateState(fDelta);
  const float elapsed = MirelClock::RealtimeSinceStartup() - _checkStartupTime;
  if (_status == static_cast<int>(TeleportStatus::Arrive)) {
    if (elapsed < _teleportTime) return;
    _isEndAnim = true;
    if (_onFinishAction) _onFinishAction();
    _actor->DoIdle(IdleStatePlayType::None, false);
  } else if (_status == static_cast<int>(TeleportStatus::Start)) {
    // A start has two phases: the first update runs the callback, and later ones only wait for
    // kStartIdleTime, which is counted from EnterState and not from the callback.
    if (!_isEndAnim) {
      if (elapsed < _teleportTime) return;
      _isEndAnim = true;
      if (_onFinishAction) _onFinishAction();
    } else if (elapsed > kStartIdleTime) {
      _actor->DoIdle(IdleStatePlayType::None, false);
    }
  }
}

void MirelActorTeleportState::LeaveState() {
  MirelActorState::LeaveState();
  if (_actor->IsControlActor()) {
    InputCameraFace::Get().SetBlockImage(false);
    InputCameraFace::Get().SetTeleportCamera(static_cast<int>(TeleportStatus::End));
  }
  // An arrival left before its timer fires is still hidden, so the model is shown here whatever
  // the status was.
  _actor->SetRender(true, ModelRenderType::SKILL);
  ActorPresentationFace::Get().ClearTwincle(*_actor);
  // A timer still pending would start the end animation over whatever state comes next.
  MirelTimerEvent::Stop(teleportEndTimerHash, false);
}
