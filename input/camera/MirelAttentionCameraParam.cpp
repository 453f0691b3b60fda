/*
 * Works out where an attention shot's camera stands by stepping back from the point of interest
 * along a view direction, which is either set or derived from the player's position at each call.
 */
#include "input/camera/MirelAttentionCameraParam.h"

#include <cmath>
#include <numbers>

#include "engine/math/Quaternion.h"
#include "services/ActorsFace.h"

engine::Vector3 MirelAttentionCameraParam::TargetPos() const {
  const engine::Transform* t = TargetTransform.Get();
  return t ? t->position() : _targetPos;
}

// The direction is cached with the flag that makes CameraViewDir prefer it; Clear drops both.
void MirelAttentionCameraParam::SetCameraRot(const engine::Vector3& value) {
  _cameraRot = value;
  _cameraDir = engine::Quaternion::Euler(value) * engine::Vector3::Forward();
  _isSetTargetRot = true;
}

engine::Vector3 MirelAttentionCameraParam::CameraViewDir() const {
  if (_isSetTargetRot) return _cameraDir;
  ActorsFace& actors = ActorsFace::Get();
  if (!actors.HasControlActor()) return engine::Vector3();
  const engine::Vector3 toTarget = TargetPos() - actors.Position(actors.ControlActorId());
  // Yaw is measured from +z toward +x: a point 3 along x and 3 along z from the player gives 45
  // degrees.
  const float yaw = std::atan2(toTarget.x, toTarget.z) * 180.0f / std::numbers::pi_v<float>;
  return engine::Quaternion::Euler(kDefaultPitch, yaw, 0.0f) * engine::Vector3::Forward();
}

engine::Vector3 MirelAttentionCameraParam::GetCalculatePos(int zoomPosState) const {
  const float extra = zoomPosState == 1 ? 1.0f : zoomPosState == 2 ? 2.0f : 0.0f;
  return TargetPos() - CameraViewDir() * (_cameraDist + extra);
}

void MirelAttentionCameraParam::Clear() {
  _isSetTargetRot = false;
  _speed = 0.0f;
  _cameraDist = 0.0f;
  _cameraRot = engine::Vector3();
  _cameraDir = engine::Vector3();
  _targetPos = engine::Vector3();
}
