/*
 * Runs one camera state from entry to exit and writes its pose to the game camera. EnterState
 * prepares options, preset and blend. After that, LateUpdateState gets a pose from
 * OnCalculateCameraTransform, corrects it for collisions, then writes either a blended pose or the
 * pose itself. Zoom is kept as _inverseCamDist, an offset subtracted from _camDist: positive
 * values bring the camera closer, negative ones push it away. The touch filters, the forced view
 * and the zoom functions change only angles and this offset, so they shape later pose
 * calculations, not the one already made in the frame.
 */
#include "input/camera/MirelCameraState.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraShake.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "input/camera/MirelCamera.h"
#include "input/camera/MirelCameraManager.h"
#include "input/camera/MirelMainVirtualCamera.h"
#include "services/ActorsFace.h"
#include "services/HudFace.h"
#include "services/SettingsFace.h"
#include "services/UIFrameworkFace.h"

namespace {

float Dt() { return static_cast<float>(engine::Time::deltaTime()); }

// The signed step from `from` to `to` the short way round, in (-180, 180].
float ShortestStep(float from, float to) {
  // Taking off whole turns leaves 0 to 360. From 350 to 10 the difference is -340, floor gives -1,
  // so d is 20; from 10 to 350 d is 340 and the result is -20. The clamp below catches float
  // rounding at the ends.
  float d = (to - from) - std::floor((to - from) / 360.0f) * 360.0f;
  d = std::clamp(d, 0.0f, 360.0f);
  return d > 180.0f ? d - 360.0f : d;
}

// The angle between two yaws, 0 to 180.
float YawGap(float a, float b) { return std::fabs(ShortestStep(a, b)); }

// The depth of field follows the camera's distance to the local player's
// centre socket: 0 up to 3.5 units, 1 from 8.5. A client without settings
// has no post effect.
void SetPostEffectDistanceRate(const MirelCamera& camera) {
  if (!FaceSlot<SettingsFace>::IsProvided()) return;
  ActorsFace& actors = ActorsFace::Get();
  if (!actors.HasControlActor()) return;
  const std::optional<engine::Vector3> centre = actors.CenterSocketPosition(actors.ControlActorId());
  if (!centre) return;
  const float d = (*centre - camera.GetCurPosition()).Magnitude();
  // At 6 units the rate is (6 - 3.5) / 5 = 0.5.
  SettingsFace::Get().SetCameraDistanceRate(engine::Mathf::Clamp01((d - 3.5f) / 5.0f));
}

void ShowHud(bool visible) {
  UIFrameworkFace::Get().SetViewCanvas(UIFrameworkFace::kCanvasHud, visible, 0);
}

}  // namespace

MirelCameraState::MirelCameraState(int mode) : MirelState(mode) {}

void MirelCameraState::EnterState() {
  MirelState::EnterState();
  // The manager is taken before the options: a state's options may read the
  // manager's context (the attention shot takes its in-game field of view).
  _cameraMgr = MirelCameraManager::GetDefault();
  // Options are set up on the first entry only, so later changes to _option, including those made
  // below, carry over to the next entry of the same state object.
  if (!isOptionInit) {
    SetOption(_option);
    isOptionInit = true;
  }
  MirelCamera* camera = MirelCamera::TryGetGameCamera();
  if (camera) camera->SetMode(_option._isVirtualCamera ? MirelCamera::VIRTUAL_CAMERA : MirelCamera::NORMAL_CAMERA);
  // A non-virtual camera without a fixed field of view of its own is given the in-game default.
  // The flag then stays true, so re-entry skips this block and keeps the target.
  if (!_option._isFixFov) {
    _option._isFixFov = !_option._isVirtualCamera;
    if (!_option._isVirtualCamera && _cameraMgr) _option._targetFixFov = _cameraMgr->CurrentContextData().InGameDefaultFov;
  }
  const auto* param = Param<MirelCameraStateParam>(paramObj0);
  _cameraStateParam = param ? *param : MirelCameraStateParam{};
  // The filters must exist before the LateUpdateState call further down, which dereferences them
  // without a check when deceleration is on. They are created once and reused on re-entry.
  if (!_touchYawDeceleration) _touchYawDeceleration = std::make_unique<MirelTouchDeceleration>(2e-5f, 9999.0f, 150.0f);
  if (!_touchPitchDeceleration) _touchPitchDeceleration = std::make_unique<MirelTouchDeceleration>(2e-5f, 9999.0f, 150.0f);
  _cameraCollisionCorrect.Reset();
  if (_cameraStateParam._cameraPreset) _cameraBlend.SetSpeed(_cameraStateParam._cameraPreset->cameraTransperSpeed);
  _option._isBlendUpdate = _cameraStateParam.isBlendMode;
  SetForcePointOfViewState(ForcePointOfViewStateType::NONE);
  SetCameraPreset(_cameraStateParam._cameraPreset);
  // Blending needs both the entry parameter's request and start values from SetBlendValues; if
  // either is missing, the state cuts straight to its own pose.
  if (!SetBlendValues(_cameraBlend)) _option._isBlendUpdate = false;
  // With no previous state there is nothing to blend from, so the blend is dropped and one update
  // runs at once, giving the camera a pose before OnStart.
  if (!_cameraMgr || !_cameraMgr->CameraStateMachine().GetPrevState()) {
    _option._isBlendUpdate = false;
    LateUpdateState(Dt());
  }
  OnStart();
}

// Distance, pitch and offsets are reloaded only when the preset key changes, so applying the same
// preset again keeps the current pitch and zoom. Field of view and auto camera option are applied
// every time. A null preset or missing camera changes nothing.
void MirelCameraState::SetCameraPreset(const GameCameraPreset::Ptr& cameraPreset) {
  MirelCamera* camera = MirelCamera::TryGetGameCamera();
  if (!cameraPreset || !camera) return;
  if (!_cameraPreset || _cameraPreset->key != cameraPreset->key) {
    _cameraDistance = cameraPreset->distance;
    _walkingFOV = cameraPreset->walkingFOV;
    // Width of the view at the preset distance. With a field of view of 60, aspect 1.5 and
    // distance 10 it is about 17.3. A horizonPosition of 0.25 then shifts the camera sideways by
    // 4.33, and with no vertical offset newCamDist is about 10.9; 0.5 means no shift.
    const float w = 2.0f * std::tan(cameraPreset->walkingFOV * 0.5f * engine::Mathf::Deg2Rad) * camera->Aspect() *
                    cameraPreset->distance;
    const float newCamDist =
        engine::Vector3(w * (0.5f - cameraPreset->horizonPosition), cameraPreset->verticalPosition, -cameraPreset->distance)
            .Magnitude();
    // When the new distance is not longer, an old zoom-in could bring the camera nearer than
    // _minZoomDist. With newCamDist 8, minimum 2 and offset 7, the offset becomes 6 and the render
    // distance 2. A longer distance needs no limit here, as it only moves the camera back.
    if (!(_camDist < newCamDist) && _inverseCamDist > newCamDist - _minZoomDist) {
      _inverseCamDist = newCamDist - _minZoomDist;
    }
    _camDist = newCamDist;
    _camRenderDist = _camDist - _inverseCamDist;
    _cameraRot.x = _originCameraRot.x = cameraPreset->verticalAngle;
    _verticalPosition = cameraPreset->verticalPosition;
    _horizonPosition = cameraPreset->horizonPosition;
    _cameraPreset = cameraPreset;
  }
  camera->SetFieldOfView(cameraPreset->walkingFOV);
  _autoCameraOption = cameraPreset->autoCameraOption;
}

void MirelCameraState::LateUpdateState(float dt) {
  _camRenderDist = _camDist - _inverseCamDist;
  MirelCamera* camera = MirelCamera::TryGetGameCamera();
  if (!camera) return;
  // Shake is copied here but added only in ApplyTransform, so the collision correction works on
  // the unshaken position.
  CopyCameraShake(*camera);
  SetPostEffectDistanceRate(*camera);
  const bool ok = OnCalculateCameraTransform(_position, _rotation, _lookTargetPosition);
  if (_option._isBottomCollision) UpdateCollisionCorrect(dt);
  if (_option._isFixFov) {
    const float fov = camera->FieldOfView();
    // Closes a share of the remaining gap each frame: 20% at dt 0.02, and all of it from dt 0.1
    // upwards, where the clamp prevents overshoot.
    camera->SetFieldOfView(fov + (_option._targetFixFov - fov) * engine::Mathf::Clamp01(10.0f * dt));
  }
  UpdateLocationNavigation(_cameraRot.y);
  if (_option._isDecleration) {
    // Go by the axis, not the member name: the yaw-named filter drives x, which is limited as
    // pitch, and the pitch-named one drives y, which is left unlimited.
    _cameraRot.x = std::clamp(_touchYawDeceleration->ManualLateUpdate(_cameraRot.x), PITCH_MIN, PITCH_MAX);
    _cameraRot.y = _touchPitchDeceleration->ManualLateUpdate(_cameraRot.y);
  }
  if (_option._isBlendUpdate) {
    engine::Vector3 p;
    engine::Quaternion r;
    // While blending, the blended pose is written and the method returns early, so forced view and
    // shake stay out of it. The finishing frame still writes the blend's last pose; the normal
    // path resumes on the next update.
    const bool finished = _cameraBlend.Update(_position, _rotation, dt, p, r);
    _option._isBlendUpdate = !finished;
    camera->SetPosition(p, 0, true);
    camera->SetRotation(r, true);
    if (finished) OnFinishBlend();
    return;
  }
  if (_option._isForceView) UpdateForcePointOfView(dt);
  // When the pose calculation reports failure, the camera keeps the pose it already has.
  if (ok) ApplyTransform();
}

void MirelCameraState::CopyCameraShake(const MirelCamera& camera) {
  engine::Camera* main = camera.MainCamera();
  engine::CameraShake* shaker = main ? main->sceneObject()->GetComponent<engine::CameraShake>() : nullptr;
  if (!shaker) return;
  _posShake = shaker->positionOffset();
  _rotShake = shaker->rotationOffset().EulerAngles();
}

// Skipped while a forced view or a blend steers the camera. The order matters: the obstacle step
// works on the height-corrected position, and the pitch step on the position left by both.
bool MirelCameraState::UpdateCollisionCorrect(float dt) {
  if (_forcePointOfViewState != ForcePointOfViewStateType::NONE || _option._isBlendUpdate) return false;
  _cameraCollisionCorrect.UpdateFixHeight(_position, _isDistanceZoomMode, dt);
  _position.y += _cameraCollisionCorrect.HeightFix();
  _cameraCollisionCorrect.UpdateObstacleFixPosition(_position);
  _position += _cameraCollisionCorrect.ObstacleFixPosition();
  _cameraCollisionCorrect.UpdateFixHeightPitch(_position, _rotation, dt);
  _rotation = _rotation * _cameraCollisionCorrect.HeightFixPitch();
  return false;
}

// The open minimap's compass turns with the state's own yaw, before the
// touch deceleration filters it.
void MirelCameraState::UpdateLocationNavigation(float rotY) {
  HudFace& hud = HudFace::Get();
  if (hud.HasMinimapNavigation()) hud.UpdateMinimapNaviItem(rotY);
}

void MirelCameraState::ApplyTransform() {
  MirelCamera* camera = MirelCamera::TryGetGameCamera();
  if (!camera) return;
  if (_option._isCameraShake) {
    // Position and look target move by the same offset, so the shake shifts the view without
    // turning it.
    _position += _posShake;
    _lookTargetPosition += _posShake;
  }
  camera->SetPosition(_position, 0, true);
  camera->SetLookTargetPosition(_lookTargetPosition);
  camera->SetRotation(_rotation, true);
}

void MirelCameraState::LeaveState() {
  MirelState::LeaveState();
  // A state left before its forced view has come close to the target would otherwise leave the HUD
  // hidden.
  if (_inGameOption == kInGameOptionUiOff) ShowHud(true);
  _inGameOption = kInGameOptionDefault;
  OnEnd();
}

void MirelCameraState::SetForcePointOfViewState(int value) {
  // Only a change from an active forced view to NONE ends distance zoom mode.
  // UpdateForcePointOfView writes the field directly when it finishes, so that path leaves the
  // mode as it is.
  if (value == ForcePointOfViewStateType::NONE && _forcePointOfViewState != ForcePointOfViewStateType::NONE) {
    _isDistanceZoomMode = false;
  }
  _forcePointOfViewState = value;
}

// Starts a forced turn and zoom that UpdateForcePointOfView carries out over the following frames.
// A pitch of exactly 0 means the preset's pitch, so a level view can't be requested with 0.
void MirelCameraState::SetForcePointOfView(engine::Vector2 degree, float speed, float distance, int inGameOption) {
  _cameraCollisionCorrect.Reset();
  _forcePointOfViewState = ForcePointOfViewStateType::PLAY;
  _cameraRot.y = std::fmod(_cameraRot.y, 360.0f);
  _forcePointRot = degree;
  _forcePointSpeed = 2.0f * speed;
  // A distance is turned into a zoom offset: with _camDist 10, asking for 4 gives 6. A distance of
  // 0 cancels any zoom-in but keeps a zoom-out.
  _forcePointInverseCamDist = distance != 0.0f ? _camDist - distance : std::min(_inverseCamDist, 0.0f);
  if (degree.x == 0.0f) _forcePointRot.x = _originCameraRot.x;
  _inGameOption = inGameOption;
  if (inGameOption == kInGameOptionUiOff) ShowHud(false);
}

void MirelCameraState::UpdateForcePointOfView(float dt) {
  if (_forcePointOfViewState == ForcePointOfViewStateType::NONE) return;
  // The target is held to the same range as the deceleration step, which would otherwise keep the
  // pitch from ever reaching it, and the forced view would not end.
  _forcePointRot.x = std::clamp(_forcePointRot.x, PITCH_MIN, PITCH_MAX);
  const float t = engine::Mathf::Clamp01(dt * _forcePointSpeed);
  _inverseCamDist += (_forcePointInverseCamDist - _inverseCamDist) * t;
  _cameraRot.x += (_forcePointRot.x - _cameraRot.x) * t;
  // Yaw takes the short way: from 350 to a target of 10 with t 0.08 it moves 1.6, to 351.6. It may
  // pass 360 on the way; the final snap below brings it back to the target's own value.
  _cameraRot.y += ShortestStep(_cameraRot.y, _forcePointRot.y) * t;
  const float yawGap = YawGap(_cameraRot.y, _forcePointRot.y);
  const float pitchGap = std::fabs(_cameraRot.x - _forcePointRot.x);
  const float zoomGap = std::fabs(_inverseCamDist - _forcePointInverseCamDist);
  // PLAY ends once all three gaps are below 10, which brings the HUD back early. STOPPING keeps
  // easing until they are below 0.1, then snaps. Each update handles one stage, so even an instant
  // move takes two.
  if (_forcePointOfViewState == ForcePointOfViewStateType::PLAY) {
    if (yawGap < 10.0f && pitchGap < 10.0f && zoomGap < 10.0f) {
      _forcePointOfViewState = ForcePointOfViewStateType::STOPPING;
      if (_inGameOption == kInGameOptionUiOff) ShowHud(true);
      _inGameOption = kInGameOptionDefault;
    }
  } else if (yawGap < 0.1f && pitchGap < 0.1f && zoomGap < 0.1f) {
    _inverseCamDist = _forcePointInverseCamDist;
    _cameraRot.x = _forcePointRot.x;
    _cameraRot.y = _forcePointRot.y;
    _forcePointOfViewState = ForcePointOfViewStateType::NONE;
  }
}

// Adds deltaX to the zoom offset, scaled by how far the zoom has gone, and returns 1 when stopped
// at the near limit, 2 at the far limit, otherwise 0. maxZoomDist is the lower bound of the
// offset, so a zoom-out range needs a negative value.
int MirelCameraState::CalcZoomDist(float deltaX, float minZoomDist, float maxZoomDist) {
  float r = 1.0f, e = 1.0f;
  if (_inverseCamDist >= 0.0f) {
    const float range = _cameraDistance - minZoomDist;
    r = range != 0.0f ? _inverseCamDist / range : 1.0f;
    e = r * (2.0f - r);
  } else if (maxZoomDist != 0.0f) {
    r = _inverseCamDist / maxZoomDist;
    e = r * r;
  }
  // Zoomed in, the factor is 1 - r + r²: with distance 10, minimum 2 and offset 4, r is 0.5 and a
  // delta of 1 adds 0.75. Zoomed out it is 1 + r - r², so half way a delta of 1 adds 1.25. At rest
  // and at either limit it is 1.
  _inverseCamDist += deltaX * (1.0f + r - e);
  if (_inverseCamDist > _cameraDistance - minZoomDist) {
    _inverseCamDist = _cameraDistance - minZoomDist;
    return 1;
  }
  if (_inverseCamDist < maxZoomDist) {
    _inverseCamDist = maxZoomDist;
    return 2;
  }
  // NaN fails both comparisons above and would otherwise stay in the offset for good; 0 returns to
  // the base distance.
  if (std::isnan(_inverseCamDist)) _inverseCamDist = 0.0f;
  return 0;
}

int MirelCameraState::CalcZoomDist(float deltaX, float deltaTime, float minZoomDist, float maxZoomDist,
                                   bool isSetZoomSpeed) {
  _zoomLastTime = static_cast<float>(engine::Time::time());
  if (isSetZoomSpeed) {
    // Zoom speed per second, with 0.01 standing in for a zero or negative deltaTime to avoid
    // dividing by it. A delta of 0.5 in 0.02 gives 25; the deceleration below is the rate that
    // brings this to zero within _zoomingExtTime, which must not be zero.
    _zoomingSpeed = deltaX / (deltaTime <= 0.0f ? 0.01f : deltaTime);
    _zoomingCurTime = _zoomingExtTime;
    _zoomingDecSpeed = _zoomingSpeed / _zoomingExtTime;
  }
  return CalcZoomDist(deltaX, minZoomDist, maxZoomDist);
}

// Moves the camera itself and leaves _position alone, so the next ApplyTransform overwrites the
// shift. Ignored during a blend, which writes its own pose.
void MirelCameraState::AddCameraPosition(const engine::Vector3& pos) {
  if (_option._isBlendUpdate) return;
  if (MirelCamera* camera = MirelCamera::TryGetGameCamera()) camera->AddPosition(pos, 0, true);
}

// Recalculates on demand and overwrites the stored pose, without adding collision correction or
// shake.
engine::Vector3 MirelCameraState::GetForceCalculatePosition() {
  OnCalculateCameraTransform(_position, _rotation, _lookTargetPosition);
  return _position;
}

bool MirelCameraState::GetForceCalculatePositionAndRotation(engine::Vector3& position, engine::Quaternion& rotation) {
  const bool ok = OnCalculateCameraTransform(_position, _rotation, _lookTargetPosition);
  // Both outputs are filled even when the result is false, so the caller must check it before
  // using them.
  position = _position;
  rotation = _rotation;
  return ok;
}

void MirelCameraState::OnTouchMoveBegin(engine::Vector2, MirelTouch::eEXT_TYPE) {
  // The filters are created in EnterState, so touches that arrive before the first entry are
  // ignored.
  if (!_option._isDecleration || !_touchYawDeceleration || !_touchPitchDeceleration) return;
  _touchYawDeceleration->SetIsTouching(true);
  _touchPitchDeceleration->SetIsTouching(true);
}

void MirelCameraState::OnTouchMoveUp(const engine::Vector3&, const engine::Ray&, MirelTouch::eEXT_TYPE) {
  if (!_option._isDecleration || !_touchYawDeceleration || !_touchPitchDeceleration) return;
  _touchYawDeceleration->SetIsTouching(false);
  _touchPitchDeceleration->SetIsTouching(false);
}

// ---- helpers of the content cameras ----

MirelMainVirtualCamera* MirelCameraState::MainRig() {
  MirelCamera* camera = MirelCamera::TryGetGameCamera();
  return camera ? camera->MainVirtualCamera() : nullptr;
}

void MirelCameraState::SetDamping(const engine::Vector3& bodyDamping) {
  if (MirelMainVirtualCamera* rig = MainRig()) rig->SetAttributeValues(bodyDamping, {}, {}, false);
}

void MirelCameraState::RevertDamping(bool isLerp) {
  if (MirelMainVirtualCamera* rig = MainRig()) rig->RevertAttributeValues(isLerp);
}

void MirelCameraState::PlaceCamera(const engine::Vector3& position) {
  if (MirelCamera* camera = MirelCamera::TryGetGameCamera()) camera->SetPosition(position, 0, true);
}

// Unit direction, or the zero vector when the points are closer than 1e-5, which avoids dividing
// by almost nothing. Callers can't assume length 1.
engine::Vector3 MirelCameraState::DirectionTo(const engine::Vector3& from, const engine::Vector3& to) {
  const engine::Vector3 d = to - from;
  const float length = d.Magnitude();
  return length < 1e-5f ? engine::Vector3() : d / length;
}

// Returns the zero vector when there is no controlled actor, which looks the same as an actor
// standing at the origin.
engine::Vector3 MirelCameraState::PlayerPosition() {
  ActorsFace& actors = ActorsFace::Get();
  return actors.HasControlActor() ? actors.Position(actors.ControlActorId()) : engine::Vector3();
}

void MirelCameraState::ReturnToInGame() {
  if (_cameraMgr) _cameraMgr->RevertIngameContentSet();
}

// The routine runs on the manager, and LeaveState itself does not stop it, so the handle must be
// kept for StopStateRoutine. Without a manager nothing starts and the handle is empty.
engine::RoutineHandle MirelCameraState::StartStateRoutine(std::function<engine::Routine()> routine) {
  if (!_cameraMgr) return {};
  return _cameraMgr->StartRoutine(std::move(routine));
}

void MirelCameraState::StopStateRoutine(engine::RoutineHandle& handle) {
  if (_cameraMgr && handle) _cameraMgr->StopRoutine(handle);
  // Cleared even when nothing was stopped, so the caller is never left holding a stale handle.
  handle = engine::RoutineHandle();
}
