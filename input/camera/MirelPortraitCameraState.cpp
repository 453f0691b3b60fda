/*
 * Computes the portrait camera's pose from the player's centre, a yaw and the zoom distance.
 * Horizontal drags add to the yaw and zooming changes the distance, both held in inherited fields,
 * and OnCalculateCameraTransform turns them into position, rotation and look target.
 */
#include "input/camera/MirelPortraitCameraState.h"

#include <optional>

#include "input/camera/CameraMode.h"
#include "input/camera/MirelMainVirtualCamera.h"
#include "services/ActorsFace.h"
#include "services/SettingsFace.h"

MirelPortraitCameraState::MirelPortraitCameraState() : MirelCameraState(CameraMode::PORTRAIT) {}

void MirelPortraitCameraState::SetOption(Option& option) {
  option._cameraMode = CameraMode::PORTRAIT;
  option._isDecleration = true;
  option._isForceView = true;
  option._isCameraShake = true;
}

bool MirelPortraitCameraState::OnCalculateCameraTransform(engine::Vector3& position, engine::Quaternion& rotation,
                                                          engine::Vector3& lookTargetPosition) {
  ActorsFace& actors = ActorsFace::Get();
  if (!actors.HasControlActor()) return false;
  const std::optional<engine::Vector3> centre = actors.CenterSocketPosition(actors.ControlActorId());
  // A false result leaves all three outputs as the caller passed them.
  if (!centre) return false;
  lookTargetPosition = *centre;
  const engine::Quaternion orbit = engine::Quaternion::Euler(45.0f + _rotShake.x, _cameraRot.y + _rotShake.y, _rotShake.z);
  // With _inverseCamDist 6 and _cameraDistance 8 the camera drops 10 * (1 - 0.75) = 2.5 units;
  // equal values give no drop. A zero distance takes the full 10, which avoids the division.
  const float lowered = _cameraDistance != 0.0f ? 10.0f * (1.0f - _inverseCamDist / _cameraDistance) : 10.0f;
  position = *centre + orbit * engine::Vector3(0.0f, 0.0f, -_camRenderDist) - engine::Vector3(0.0f, lowered, 0.0f);
  // The camera looks at the centre it turns round.
  const engine::Vector3 toCentre = *centre - position;
  // After a drop the pitch is no longer the orbit's, so it is taken from the lowered position;
  // orbit serves only when camera and centre coincide.
  rotation = toCentre.SqrMagnitude() > 1e-10f ? engine::Quaternion::LookRotation(toCentre) : orbit;
  return true;
}

void MirelPortraitCameraState::SetZoomInOut(float deltaX, float deltaTime) {
  CalcZoomDist(deltaX, deltaTime <= 0.0f ? 0.01f : deltaTime, _minZoomDist, -_maxZoomDist, true);
  _cur_MaxInverseCamDist = _inverseCamDist;
}

void MirelPortraitCameraState::OnTouchMoveBegin(engine::Vector2 touchScreenPos, MirelTouch::eEXT_TYPE) {
  MirelCameraState::OnTouchMoveBegin(touchScreenPos, MirelTouch::eEXT_TYPE::eNone);
}

void MirelPortraitCameraState::OnTouchMove(float deltaX, float, float, engine::Vector2, MirelTouch::eEXT_TYPE) {
  _cameraRot.y += SettingsFace::Get().IsCameraReverseRotation() ? -deltaX : deltaX;
}

void MirelPortraitCameraState::OnTouchMoveUp(const engine::Vector3& position, const engine::Ray& touchRay,
                                             MirelTouch::eEXT_TYPE) {
  MirelCameraState::OnTouchMoveUp(position, touchRay, MirelTouch::eEXT_TYPE::eNone);
  // Puts the mode's damping and dead zone back at once, which also ends an ease in progress.
  if (MirelMainVirtualCamera* rig = MainRig()) rig->RevertAttributeValues(false);
}
