/*
 * Runs a scripted shot as one coroutine. OnStart takes the target from the parameters, saves the
 * play camera's pitch and starts the routine; a focus shot then goes through its legs, switched by
 * bits of the target's flags, and hands back to the play camera at the end. OnEnd restores the
 * look-at and stops a routine that is still running, so a shot can be cut short at a wait.
 */
#include "input/camera/MirelAttentionCameraState.h"

#include <algorithm>
#include <optional>

#include "engine/core/Time.h"
#include "input/camera/CameraMode.h"
#include "input/camera/MirelCamera.h"
#include "input/camera/MirelCameraManager.h"
#include "input/camera/MirelMainVirtualCamera.h"
#include "services/ActorsFace.h"
#include "services/InputCameraFace.h"
#include "services/UIFrameworkFace.h"

namespace {

using Flag = TYPE_FOCUS_CAMERA_FLAG;

float Dt() { return static_cast<float>(engine::Time::deltaTime()); }

}  // namespace

MirelAttentionCameraState::MirelAttentionCameraState() : MirelCameraState(CameraMode::ATTENTION) {}

void MirelAttentionCameraState::SetOption(Option& option) {
  option._cameraMode = CameraMode::ATTENTION;
  option._isVirtualCamera = true;
  option._isCameraShake = true;
  option._isFixFov = true;
  if (_cameraMgr) option._targetFixFov = _cameraMgr->CurrentContextData().InGameDefaultFov;
}

void MirelAttentionCameraState::OnStart() {
  UIFrameworkFace::Get().SetViewCanvas(UIFrameworkFace::kCanvasHud, false, 0);
  const auto* target = Param<std::shared_ptr<const MirelAttentionCameraTarget>>(paramObj1);
  _paramData = target ? *target : nullptr;
  _waitTime = 1.0f;
  _inGameCamState = _cameraMgr ? _cameraMgr->InGameCameraState() : nullptr;
  _isFollowTransform = _paramData && _paramData->TargetTransform;
  StopStateRoutine(_applyRoutine);
  MirelCamera* camera = MirelCamera::TryGetGameCamera();
  if (MirelMainVirtualCamera* rig = MainRig()) rig->DisableLookAt();
  // When a shot directly follows another, the pitch saved by the first is kept and the camera is
  // not snapped to the play pose, so the new shot starts from where the last one left the view.
  const bool repeated = _cameraMgr && _cameraMgr->GetPrevState() == this;
  if (!repeated && _inGameCamState) {
    _originPitch = _inGameCamState->CameraPitch();
    engine::Vector3 p;
    engine::Quaternion r;
    if (camera && _inGameCamState->GetForceCalculatePositionAndRotation(p, r)) {
      camera->SetPosition(p, 0, true);
      camera->SetRotation(r, true);
    }
    SetDamping(engine::Vector3());
  }
  _applyRoutine = StartStateRoutine([this] { return ApplyRoutine(); });
}

void MirelAttentionCameraState::OnEnd() {
  if (MirelMainVirtualCamera* rig = MainRig()) rig->ApplyLookAt();
  StopStateRoutine(_applyRoutine);
  // While IsPlaying holds, the HUD is left as it is.
  if (!InputCameraFace::Get().IsPlaying()) UIFrameworkFace::Get().SetViewCanvas(UIFrameworkFace::kCanvasHud, true, 0);
}

bool MirelAttentionCameraState::IsTargetAlive() const {
  return !_isFollowTransform || (_paramData && _paramData->TargetTransform);
}

void MirelAttentionCameraState::Turn(const engine::Vector3& euler) {
  if (MirelCamera* camera = MirelCamera::TryGetGameCamera()) camera->SetRotation(engine::Quaternion::Euler(euler), true);
}

engine::Routine MirelAttentionCameraState::ApplyRoutine() {
  co_await engine::Seconds(0.5);
  const std::shared_ptr<const MirelAttentionCameraTarget> target = _paramData;
  if (!MirelCamera::TryGetGameCamera()) co_return;
  // Without a target there is nothing to look at: back to the play camera.
  if (!target) {
    // The handle is emptied first, so an OnEnd reached through ReturnToInGame finds no running
    // routine to stop.
    _applyRoutine = engine::RoutineHandle();
    ReturnToInGame();
    co_return;
  }
  if (target->CameraType != MirelAttentionCameraTarget::AttentionCameraType::FOCUS) co_return;
  const int flags = target->FocusTypeFlag;
  const engine::Vector3 look = target->CameraLookRot();
  // The play camera takes the shot's yaw but gets its saved pitch back; this must precede the pose
  // queries below, which work out the way back from it.
  if (_inGameCamState) {
    _inGameCamState->SetCameraPitch(_originPitch);
    _inGameCamState->SetCameraYaw(look.y);
  }
  Turn(look);
  const float zoomTargetAddDist =
      (flags & Flag::ZOOM_IN_TARGET) ? 1.0f : ((flags & Flag::ZOOM_OUT_TARGET) ? -1.0f : 0.0f);
  _waitTime = 1.5f;

  if (flags & Flag::MOVE_TO_TARGET) {
    SetDamping(engine::Vector3(0.6f, 0.6f, 0.6f));
    while (_waitTime > 0.0f && IsTargetAlive()) {
      PlaceCamera(target->GetCalculatePos(zoomTargetAddDist));
      _waitTime -= Dt();
      co_await engine::NextFrame();
    }
  }

  _waitTime = 1.0f;
  if (flags & (Flag::ZOOM_IN_TARGET | Flag::ZOOM_OUT_TARGET)) PlaceCamera(target->GetCalculatePos(zoomTargetAddDist));
  if (zoomTargetAddDist != 0.0f) {
    // One frame without damping puts the camera at the offset place at once; with damping back on,
    // it then glides to the plain distance, which shows as the zoom.
    SetDamping(engine::Vector3());
    co_await engine::NextFrame();
    SetDamping(engine::Vector3(1, 1, 1));
    while (_waitTime > 0.0f && IsTargetAlive()) {
      PlaceCamera(target->GetCalculatePos(0.0f));
      _waitTime -= Dt();
      co_await engine::NextFrame();
    }
  }

  // The way back: where the player's camera would stand.
  engine::Vector3 moveToMeTargetPos;
  if (_inGameCamState) {
    engine::Quaternion unused;
    _inGameCamState->GetForceCalculatePositionAndRotation(moveToMeTargetPos, unused);
  }
  ActorsFace& actors = ActorsFace::Get();
  const std::optional<engine::Vector3> centre =
      actors.HasControlActor() ? actors.CenterSocketPosition(actors.ControlActorId()) : std::nullopt;
  engine::Vector3 dir = centre ? DirectionTo(moveToMeTargetPos, *centre) : engine::Vector3::Forward();
  // The last zoom leg undoes this shift by ending at the play camera's own place; with both flags
  // set the two shifts cancel out.
  if (flags & Flag::ZOOM_IN_ME) moveToMeTargetPos -= dir;
  if (flags & Flag::ZOOM_OUT_ME) moveToMeTargetPos += dir;
  const engine::Vector3 targetRot(_originPitch, look.y, look.z);

  if (flags & Flag::MOVE_TO_ME) {
    SetDamping(engine::Vector3(0.8f, 0.6f, 0.6f));
    PlaceCamera(moveToMeTargetPos);
    _waitTime = 1.0f;
    while (_waitTime > 0.0f) {
      // The turn is done after a sixth of a second while the move has a full one. With 0.9 left, s
      // is 0.6, so a pitch going from 30 to 12 stands at 19.2; yaw and roll do not change.
      const float s = std::clamp((1.0f - _waitTime) * 6.0f, 0.0f, 1.0f);
      Turn(look + (targetRot - look) * s);
      _waitTime -= Dt();
      co_await engine::NextFrame();
    }
  }

  if (flags & (Flag::ZOOM_IN_ME | Flag::ZOOM_OUT_ME)) {
    Turn(targetRot);
    PlaceCamera(moveToMeTargetPos);
    SetDamping(engine::Vector3());
    co_await engine::NextFrame();
    SetDamping(engine::Vector3(1, 1, 1));
    if (_inGameCamState) PlaceCamera(_inGameCamState->GetForceCalculatePosition());
    for (float waited = 0.0f; waited < 0.7f; waited += Dt()) co_await engine::NextFrame();
  }

  if (flags & Flag::WAIT) co_await engine::Seconds(15.0);

  // Repeated here for flag sets that skip the legs above, so the saved pitch is in place before
  // the handover.
  Turn(targetRot);
  _applyRoutine = engine::RoutineHandle();
  ReturnToInGame();
  RevertDamping(true);
}
