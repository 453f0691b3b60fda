/*
 * Computes a camera pose from the housing view that PrivateLandFace supplies. The pose calculation
 * is split off into RigPose, and a protected constructor takes the mode, so a derived state can
 * reuse both.
 */
#include "input/camera/MirelHousingCameraState.h"

#include "input/camera/CameraMode.h"
#include "services/PrivateLandFace.h"

MirelHousingCameraState::MirelHousingCameraState() : MirelCameraState(CameraMode::HOUSING) {}

MirelHousingCameraState::MirelHousingCameraState(int mode) : MirelCameraState(mode) {}

void MirelHousingCameraState::SetOption(Option& option) { option._cameraMode = CameraMode::HOUSING; }

bool MirelHousingCameraState::OnCalculateCameraTransform(engine::Vector3& position, engine::Quaternion& rotation,
                                                         engine::Vector3&) {
  PrivateLandFace& land = PrivateLandFace::Get();
  if (!land.IsEditing()) return true;
  // With no view, position and rotation keep the values passed in.
  if (const std::optional<MirelHousingCameraView> view = land.HousingCameraView()) RigPose(*view, position, rotation);
  return true;
}

void MirelHousingCameraState::RigPose(const MirelHousingCameraView& view, engine::Vector3& position,
                                      engine::Quaternion& rotation) const {
  const float d = view.cameraDistance;
  const engine::Quaternion turn = engine::Quaternion::Euler(_rotShake.x, view.viewingLocalYaw + _rotShake.y, _rotShake.z);
  // With d = 10 and no yaw or shake, the camera sits at (0, 10, -10) from the viewed point.
  position = view.viewingPosition + turn * engine::Vector3(0.0f, 0.0f, -d) + engine::Vector3(0.0f, d, 0.0f);
  const engine::Vector3 toRig = view.viewingPosition - position;
  // At d = 0 the two points coincide and give no direction to look along, so turn is used instead.
  rotation = toRig.SqrMagnitude() > 1e-10f ? engine::Quaternion::LookRotation(toRig) : turn;
}
