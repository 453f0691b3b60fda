#pragma once

#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector2.h"

namespace engine {
class Camera;
class SceneObject;
class Transform;
}

// A mouse test camera: a left click that stays put (at most
// `clickThreshold` pixels) and hits the same object on press and release
// logs that object; holding the right button pitches the camera (clamped
// to -90..90 degrees) and turns the player's body about the up axis.
class CameraMove : public engine::Behaviour {
 public:
  static constexpr float kRayLength = 100.0f;
  static constexpr int kLayerMask = 8;

  float clickThreshold = 0.1f;
  float mouseSensitivity = 100.0f;
  float xRotation = 0.0f;
  engine::Ref<engine::Transform> playerBody;
  engine::Ray debugRay;

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::SceneObject* Pick(engine::Vector2 screen);
  void UpdateClick(engine::Vector2 mouse);
  void UpdateLook(engine::Vector2 mouse);

  engine::Ref<engine::Camera> _camera;
  std::optional<engine::Vector2> _pressAt;
  engine::Ref<engine::SceneObject> _pressHit;
  engine::Vector2 _lastMouse;
  int _lookFrames = 0;
};
