/*
 * Drives the housing rig for the maze by sending targets to PrivateLandFace and posing the camera
 * from the view it returns. The first successful transform call after an entry places the rig,
 * with _isSetCamera marking that as done. After that, zooming, dragging and following SelectActor
 * each change the rig's target, and RigPose turns the view into a pose.
 */
#include "input/camera/MirelInstantMazeCameraState.h"

#include <algorithm>

#include "input/camera/CameraMode.h"
#include "services/ActorsFace.h"
#include "services/PrivateLandFace.h"
#include "services/WorldFace.h"

namespace {

constexpr float kEntryYaw = -90.0f;
constexpr float kEntryDistance = 10.0f;
constexpr float kZoomStep = 1.5f;
constexpr float kMoveSpeedScale = 200.0f;

}  // namespace

MirelInstantMazeCameraState::MirelInstantMazeCameraState() : MirelHousingCameraState(CameraMode::INSTANT_MAZE) {}

void MirelInstantMazeCameraState::SetOption(Option& option) {
  option._cameraMode = CameraMode::INSTANT_MAZE;
  option._isCameraShake = true;
}

bool MirelInstantMazeCameraState::SetBlendValues(MirelCameraStateBlend& blend) {
  blend.SetTargetZoomInMode();
  return true;
}

bool MirelInstantMazeCameraState::OnCalculateCameraTransform(engine::Vector3& position, engine::Quaternion& rotation,
                                                             engine::Vector3&) {
  if (!ActorsFace::Get().HasControlActor()) return false;
  PrivateLandFace& land = PrivateLandFace::Get();
  if (!_isSetCamera) {
    const std::optional<engine::Vector3> capsule = WorldFace::Get().CurrentCapsuleWorldPosition();
    // Returning before _isSetCamera is set means the next call tries the placement again.
    if (!capsule || !land.HousingCameraView()) return false;
    land.SetCameraViewingTargetForEditing(*capsule, kEntryYaw);
    land.SetCameraTargetDistance(kEntryDistance);
    _isSetCamera = true;
  }
  // This copy is taken before the follow step sets a new target, so RigPose below uses the view as
  // it was. Passing targetYaw back keeps the yaw while following.
  std::optional<MirelHousingCameraView> view = land.HousingCameraView();
  if (!view) return false;
  ActorsFace& actors = ActorsFace::Get();
  if (SelectActor && actors.HasActor(*SelectActor) && actors.IsFinishLoad(*SelectActor)) {
    land.SetCameraViewingTargetForEditing(actors.Position(*SelectActor), view->targetYaw);
  }
  RigPose(*view, position, rotation);
  return _isSetCamera;
}

void MirelInstantMazeCameraState::LeaveState() {
  MirelHousingCameraState::LeaveState();
  // Without this reset the next entry would skip the placement over the capsule.
  _isSetCamera = false;
}

void MirelInstantMazeCameraState::SetZoomInOut(float deltaX, float) {
  PrivateLandFace& land = PrivateLandFace::Get();
  if (const std::optional<MirelHousingCameraView> view = land.HousingCameraView()) {
    // A deltaX of 2 takes 3 off the target distance, for example from 10 to 7.
    land.SetCameraTargetDistance(view->targetDistance - kZoomStep * deltaX);
  }
}

void MirelInstantMazeCameraState::OnTouchMove(float deltaX, float deltaY, float, engine::Vector2, MirelTouch::eEXT_TYPE) {
  PrivateLandFace& land = PrivateLandFace::Get();
  const std::optional<MirelHousingCameraView> view = land.HousingCameraView();
  const std::optional<engine::Vector3> capsule = WorldFace::Get().CurrentCapsuleWorldPosition();
  if (!view || !capsule) return;
  // _cameraMoveSpeed: the farther the view, the slower a drag moves it.
  const float speed = view->cameraDistance > 0.0f ? kMoveSpeedScale / view->cameraDistance : kMoveSpeedScale;
  const engine::Vector3 p = view->targetPosition;
  const engine::Vector3 delta =
      engine::Quaternion::Euler(0.0f, view->targetYaw, 0.0f) * engine::Vector3(-deltaX / speed, 0.0f, -deltaY / speed);
  // A selection left in place would let the next transform call pull the rig back to the actor.
  SelectActor.reset();
  const engine::Vector3 w = *capsule;
  // With the capsule at x = 50, a result of 63 is held to 60.
  const engine::Vector3 moved(std::clamp(p.x + delta.x, w.x - kDragLimit, w.x + kDragLimit), p.y + delta.y,
                              std::clamp(p.z + delta.z, w.z - kDragLimit, w.z + kDragLimit));
  land.SetCameraViewingTargetForEditing(moved, view->targetYaw);
}
