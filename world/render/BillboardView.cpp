/*
 * Turns an object toward a camera position that is looked up again every frame and remembered for
 * frames that find none. Awake makes the first turn and records the object's angles; Update uses
 * the remembered position, and in grass mode those angles too.
 */
#include "world/render/BillboardView.h"

#include <cmath>
#include <optional>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "services/ClientCoreFace.h"
#include "services/InputCameraFace.h"

namespace {

// The camera rig of the field: the play controller, the play scene and its
// camera manager exist.
std::optional<engine::Vector3> FieldCamera() {
  InputCameraFace& camera = InputCameraFace::Get();
  if (!camera.HasPlay() || !ClientCoreFace::Get().HasPlayScene()) return std::nullopt;
  return camera.GameCameraPosition();
}

}  // namespace

void BillboardView::Awake() {
  if (std::optional<engine::Vector3> camera = FieldCamera()) {
    _cameraPos = *camera;
    transform()->LookAt(_cameraPos);
  }
  // Read after the turn above, so with a field camera present these are the turned angles, and
  // otherwise the ones the object was placed with.
  _originEulerAngle = transform()->eulerAngles();
}

bool BillboardView::FindCameraPosition(engine::Vector3& out) const {
  if (const engine::Transform* target = _cameraTransform.Get()) {
    out = target->position();
    return true;
  }
  const std::optional<engine::Vector3> game = FieldCamera();
  // The output is left unwritten here, so a caller may use it only when the result is true.
  if (!game) return false;
  // Set before the cut scene is looked at, so the game camera remains the answer when there is no
  // main camera, brain or live rig.
  out = *game;
  if (InputCameraFace::Get().IsPlaying()) {
    // A cut scene: the live rig of the game camera's brain.
    const engine::Camera* main = engine::Camera::main();
    const engine::CameraBrain* brain = main ? main->sceneObject()->GetComponent<engine::CameraBrain>() : nullptr;
    if (const engine::VirtualCamera* live = brain ? brain->ActiveVirtualCamera() : nullptr) {
      out = live->transform()->position();
    }
  }
  return true;
}

void BillboardView::Update() {
  engine::Vector3 camera;
  if (FindCameraPosition(camera)) _cameraPos = camera;
  if (_isGrassMode) {
    const engine::Vector3 d = transform()->position() - _cameraPos;
    // atan2(x, z) is the angle from +z toward +x, and 57.29578 turns radians into degrees. With
    // the object at (10, 0, 0) and the camera at (0, 5, 0), d is (10, -5, 0) and the yaw is 90;
    // the height difference plays no part.
    float yaw = std::atan2(d.x, d.z) * 57.29578f;
    // Brings the range of -180 to 180 to 0 to 360: -90 becomes 270.
    if (yaw < 0.0f) yaw += 360.0f;
    transform()->SetEulerAngles(engine::Vector3(_originEulerAngle.x, yaw, _originEulerAngle.z));
  } else {
    transform()->LookAt(_cameraPos);
  }
}
