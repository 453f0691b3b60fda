/*
 * Gives extensions default callbacks that change nothing, and a pair of matching helpers.
 * GetCameraRotationToTarget measures the pitch and yaw to a target, and ApplyCameraRotation turns
 * an orientation by them. Both build the same frame from the forward axis and up, so the angles of
 * one fit the other.
 */
#include "engine/camera/VirtualCameraExtension.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

void VirtualCameraExtension::PostPipelineStageCallback(VirtualCamera& /*vcam*/, Stage /*stage*/,
                                                       CameraState& /*state*/, float /*deltaTime*/) {}

bool VirtualCameraExtension::OnTransitionFromCamera(VirtualCamera& /*vcam*/, VirtualCamera* /*fromCam*/,
                                                    const Vector3& /*worldUp*/, float /*deltaTime*/) {
  return false;
}

Vector2 VirtualCameraExtension::GetCameraRotationToTarget(const Quaternion& orientation, const Vector3& position,
                                                          const Vector3& target, const Vector3& up) {
  const Vector3 toTarget = target - position;
  // A target at the position has no direction; zero angles keep the view direction as it is.
  if (toTarget.SqrMagnitude() < 1e-10f) return Vector2();
  // The direction in the orientation's own frame: its yaw about the up
  // axis and its pitch above the horizontal plane.
  const Quaternion frame = Quaternion::LookRotation(orientation * Vector3(0, 0, 1), up);
  const Vector3 local = Quaternion::Inverse(frame) * toTarget.Normalized();
  const float yaw = std::atan2(local.x, local.z) * Mathf::Rad2Deg;
  const float horizontal = std::sqrt(local.x * local.x + local.z * local.z);
  // Negated because a target above needs a negative pitch: local (0, 1, 1) before scaling gives
  // -45 degrees.
  const float pitch = -std::atan2(local.y, horizontal) * Mathf::Rad2Deg;
  return Vector2(pitch, yaw);
}

Quaternion VirtualCameraExtension::ApplyCameraRotation(const Quaternion& orientation, const Vector2& angles,
                                                       const Vector3& up) {
  // Rebuilding the frame from forward and up drops a roll about the forward axis.
  const Quaternion frame = Quaternion::LookRotation(orientation * Vector3(0, 0, 1), up);
  return frame * Quaternion::Euler(angles.x, angles.y, 0.0f);
}

}  // namespace engine
