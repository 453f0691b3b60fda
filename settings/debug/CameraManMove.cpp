/*
 * Turns the keys held now into a level flight step. FrameMove only reads the keys and the eye's
 * axes, and Update applies the result to this component's own transform, which need not be the eye
 * that steers it. Update also writes the time scale every frame, so a change to the field lasts.
 */
#include "settings/debug/CameraManMove.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"

namespace {

float Axis(engine::KeyCode positive, engine::KeyCode negative) {
  if (engine::Input::GetKey(negative)) return -1.0f;
  return engine::Input::GetKey(positive) ? 1.0f : 0.0f;
}

engine::Vector3 Horizontal(engine::Vector3 v) {
  v.y = 0.0f;
  return v.Normalized();
}

}  // namespace

engine::Vector3 CameraManMove::FrameMove(float dt) const {
  const engine::Transform* eye = cameraTransform.Get();
  if (!eye) return engine::Vector3();
  float forward = Axis(engine::KeyCode::W, engine::KeyCode::S);
  // D wins over A.
  float side = engine::Input::GetKey(engine::KeyCode::D) ? 1.0f : (engine::Input::GetKey(engine::KeyCode::A) ? -1.0f : 0.0f);
  if (engine::Input::GetKey(engine::KeyCode::LeftShift)) {
    forward *= accel;
    side *= accel;
  }
  // Scaled by speed below: the defaults climb at 0.5 * 10 = 5 units a second, and Left Shift does
  // not change that.
  const float up = engine::Input::GetKey(engine::KeyCode::E) ? verticalSpeed
                   : engine::Input::GetKey(engine::KeyCode::Q) ? -verticalSpeed
                                                               : 0.0f;
  const engine::Vector3 move =
      Horizontal(eye->forward()) * forward + Horizontal(eye->right()) * side + engine::Vector3(0, up, 0);
  return move * speed * dt;
}

void CameraManMove::Update() {
  engine::Time::SetTimeScale(timeScale);
  transform()->Translate(FrameMove(engine::Time::deltaTime()), engine::Space::World);
}
