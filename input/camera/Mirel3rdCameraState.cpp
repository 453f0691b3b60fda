/*
 * Keeps the orbit as a pitch, a yaw and a distance that touches change, and turns them into a
 * camera pose around the player on request. Drags write the angles until the pitch hits its lower
 * end, then the same vertical movement feeds the zoom. Pinches set the distance and with it the
 * limit for that drag zoom.
 */
#include "input/camera/Mirel3rdCameraState.h"

#include <algorithm>
#include <optional>

#include "engine/core/Time.h"
#include "input/camera/CameraMode.h"
#include "input/camera/MirelCamera.h"
#include "input/camera/MirelMainVirtualCamera.h"
#include "services/ActorsFace.h"
#include "services/SettingsFace.h"

void Mirel3rdCameraState::SetOption(Option& option) {
  option._cameraMode = CameraMode::NORMAL;
  option._isDecleration = true;
  option._isBottomCollision = true;
  option._isForceView = true;
  option._isCameraShake = true;
  option._isVirtualCamera = false;
}

bool Mirel3rdCameraState::SetBlendValues(MirelCameraStateBlend& blend) {
  blend.SetTargetZoomInMode();
  return true;
}

bool Mirel3rdCameraState::OrbitPose(engine::Vector3& position, engine::Quaternion& rotation,
                                    engine::Vector3& lookTargetPosition) const {
  ActorsFace& actors = ActorsFace::Get();
  if (!actors.HasControlActor()) return false;
  const std::optional<engine::Vector3> centre = actors.CenterSocketPosition(actors.ControlActorId());
  if (!centre) return false;
  lookTargetPosition = *centre;
  // The shake enters the orbit but not the view rotation, so it shifts the camera's place without
  // turning its view. With all angles zero and a distance of 5 the camera stands at the target
  // plus (0, 0, -5).
  const engine::Quaternion orbit =
      engine::Quaternion::Euler(_cameraRot.x + _rotShake.x, _cameraRot.y + _rotShake.y, _rotShake.z);
  position = lookTargetPosition + orbit * engine::Vector3(0.0f, 0.0f, -_camRenderDist);
  rotation = engine::Quaternion::Euler(_cameraRot.x, _cameraRot.y, 0.0f);
  return true;
}

bool Mirel3rdCameraState::OnCalculateCameraTransform(engine::Vector3& position, engine::Quaternion& rotation,
                                                     engine::Vector3& lookTargetPosition) {
  return OrbitPose(position, rotation, lookTargetPosition);
}

void Mirel3rdCameraState::OnTouchMove(float deltaX, float deltaY, float, engine::Vector2, MirelTouch::eEXT_TYPE) {
  if (MirelCamera* camera = MirelCamera::TryGetGameCamera()) {
    MirelMainVirtualCamera* rig = camera->MainVirtualCamera();
    if (rig) rig->SetLerpTransposerValue(engine::Vector3());
    _cameraRot.y += SettingsFace::Get().IsCameraReverseRotation() ? -deltaX : deltaX;
    if (rig) rig->SetLerpTransposerValue(engine::Vector3());
  }
  // In zoom mode vertical movement leaves the pitch alone; a result of 2 from CalcZoomDist ends
  // the mode, so the next drag tilts again.
  if (_isDistanceZoomMode) {
    _zoomLastTime = static_cast<float>(engine::Time::time());
    if (CalcZoomDist(0.2f * deltaY, _minZoomDist, _cur_MaxInverseCamDist) == 2) _isDistanceZoomMode = false;
    return;
  }
  const float p = _cameraRot.x - deltaY;
  if (p < PITCH_MIN) {
    _cameraRot.x = PITCH_MIN;
    if (deltaY > 0.0f) _isDistanceZoomMode = true;
    return;
  }
  _cameraRot.x = std::min(p, PITCH_MAX);
  // Touching the ground while dragging this way also switches to zoom, even when the pitch is
  // still above its minimum.
  if (deltaY > 0.0f && (_cameraRot.x <= PITCH_MIN || _cameraCollisionCorrect.IsCollisionBottom())) {
    _isDistanceZoomMode = true;
  }
}

void Mirel3rdCameraState::OnTouchMoveUp(const engine::Vector3& position, const engine::Ray& touchRay,
                                        MirelTouch::eEXT_TYPE type) {
  MirelCameraState::OnTouchMoveUp(position, touchRay, type);
  MirelCamera* camera = MirelCamera::TryGetGameCamera();
  if (MirelMainVirtualCamera* rig = camera ? camera->MainVirtualCamera() : nullptr) rig->RevertAttributeValues(false);
}

void Mirel3rdCameraState::SetZoomInOut(float deltaX, float deltaTime) {
  if (RecordsZoomSpeed()) {
    CalcZoomDist(deltaX, deltaTime <= 0.0f ? 0.01f : deltaTime, 3.0f, -3.4f, true);
  } else {
    CalcZoomDist(deltaX, 3.0f, -3.4f);
  }
  // OnTouchMove passes this value as its zoom limit, so it has to follow each pinch.
  _cur_MaxInverseCamDist = _inverseCamDist;
}
