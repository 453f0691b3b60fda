/*
 * Places the camera behind a followed transform and moves the control actor to that same point.
 * EnterState unpacks the transform, a duration and an actor id, which the later calls depend on.
 * Both the countdown in OnCalculateCameraTransform and the actor check in LateUpdateState can end
 * the state through ReturnToInGame.
 */
#include "input/camera/MirelLookAtCameraState.h"

#include <cmath>
#include <optional>

#include "engine/core/Time.h"
#include "input/camera/CameraMode.h"
#include "input/camera/MirelCamera.h"
#include "services/ActorsFace.h"

MirelLookAtCameraState::MirelLookAtCameraState() : MirelCameraState(CameraMode::LOOKAT_FIX) {}

void MirelLookAtCameraState::SetOption(Option& option) {
  option._cameraMode = CameraMode::LOOKAT_FIX;
  option._isVirtualCamera = true;
}

void MirelLookAtCameraState::EnterState() {
  MirelCameraState::EnterState();
  const auto* target = Param<engine::Ref<engine::Transform>>(paramObj1);
  _lookTargetTransform = target ? *target : engine::Ref<engine::Transform>();
  const float* duration = Param<float>(paramObj2);
  // Zero means no time limit, since the countdown runs only for a positive duration.
  _duration = duration ? *duration : 0.0f;
  const std::int64_t* aid = Param<std::int64_t>(paramObj3);
  _aid = aid ? *aid : 0;
  // fmod keeps the sign, so 725 becomes 5 and -370 becomes -10.
  _cameraRot.y = std::fmod(_cameraRot.y, 360.0f);
}

bool MirelLookAtCameraState::OnCalculateCameraTransform(engine::Vector3& position, engine::Quaternion&,
                                                        engine::Vector3& lookTargetPosition) {
  const engine::Transform* target = _lookTargetTransform.Get();
  if (!target) return false;
  const engine::Vector3 t = target->position();
  const engine::Quaternion r = engine::Quaternion::Euler(_cameraRot.x + _rotShake.x, _cameraRot.y + _rotShake.y, _rotShake.z);
  position = t + r * engine::Vector3(0, 0, -_camRenderDist) + _posShake;
  // The same _posShake is added to the camera and its look target, so it shifts the view without
  // turning it.
  lookTargetPosition = t + _posShake;
  if (_duration > 0.0f) {
    _duration -= static_cast<float>(engine::Time::deltaTime());
    if (_duration <= 0.0f) {
      // Resting at exactly zero keeps later calls out of this block, so the countdown triggers the
      // return once.
      _duration = 0.0f;
      ReturnToInGame();
    }
  }
  return true;
}

void MirelLookAtCameraState::LateUpdateState(float fDelta) {
  MirelCameraState::LateUpdateState(fDelta);
  if (!isPlayingState) return;  // the time ran out and the camera went back
  ActorsFace& actors = ActorsFace::Get();
  if (!actors.HasControlActor()) return;
  const std::int64_t player = actors.ControlActorId();
  const std::optional<MirelPickActor> self = actors.PickActor(player);
  if (self && self->isInit && _lookTargetTransform) {
    // At the followed point itself, in the air with the boss, not on the
    // ground under it.
    actors.SetTransformPosition(player, _lookTargetTransform->position(), ActorsFace::TRANSFORM_STATUS_DEFAULT);
  }
  const std::optional<MirelPickActor> followed = actors.PickActor(_aid);
  // An id that finds no actor ends the state just as a dead or groggy one does.
  if (!followed || followed->isDeadOrGroggy) ReturnToInGame();
}
