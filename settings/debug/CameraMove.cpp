/*
 * Polls the mouse once a frame and feeds the same position to a click check and a look control.
 * Both keep state between frames: the click holds its press point and object until release, and
 * the look needs the last frame's position. That position is therefore stored only after both have
 * run.
 */
#include "settings/debug/CameraMove.h"

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"

void CameraMove::Start() {
  _camera = sceneObject()->GetComponent<engine::Camera>();
  if (!_camera) _camera = engine::Camera::main();
}

void CameraMove::Update() {
  const engine::Vector3 at = engine::Input::mousePosition();
  const engine::Vector2 mouse(at.x, at.y);
  UpdateClick(mouse);
  UpdateLook(mouse);
  _lastMouse = mouse;
}

engine::SceneObject* CameraMove::Pick(engine::Vector2 screen) {
  engine::Camera* camera = _camera.Get();
  if (!camera) return nullptr;
  debugRay = camera->ScreenPointToRay(screen);
  engine::RaycastHit hit;
  // The mask is a set of layer bits: 8 is 1 << 3, so only layer 3 can be hit.
  if (!engine::Physics::Raycast(debugRay, hit, kRayLength, kLayerMask)) return nullptr;
  engine::Transform* t = hit.transform();
  return t ? t->sceneObject() : nullptr;
}

void CameraMove::UpdateClick(engine::Vector2 mouse) {
  if (engine::Input::GetMouseButtonDown(0)) {
    _pressAt = mouse;
    _pressHit = Pick(mouse);
  }
  if (!engine::Input::GetMouseButtonUp(0) || !_pressAt) return;
  const bool still = (mouse - *_pressAt).Magnitude() <= clickThreshold;
  // Cleared before the checks, so a rejected release also ends the press.
  _pressAt.reset();
  engine::SceneObject* pressed = _pressHit.Get();
  // A press that hit nothing leaves this null, so two misses never count as a match.
  if (!still || !pressed || Pick(mouse) != pressed) return;
  engine::Log::Info("CameraMove", "Clicked on {}", pressed->name());
}

void CameraMove::UpdateLook(engine::Vector2 mouse) {
  if (!engine::Input::GetMouseButton(1)) {
    _lookFrames = 0;
    return;
  }
  // The first frame of a hold only takes the mouse's place.
  if (_lookFrames++ == 0) return;
  const engine::Vector2 delta = mouse - _lastMouse;
  const float dt = engine::Time::deltaTime();
  // Moving up lowers the pitch: 3 pixels at sensitivity 100 and a 0.02 s frame give -6 degrees.
  xRotation = std::clamp(xRotation - delta.y * mouseSensitivity * dt, -90.0f, 90.0f);
  engine::Vector3 euler = transform()->localEulerAngles();
  euler.x = xRotation;
  transform()->SetLocalEulerAngles(euler);
  if (engine::Transform* body = playerBody.Get()) body->Rotate(engine::Vector3(0, delta.x * mouseSensitivity * dt, 0));
}
