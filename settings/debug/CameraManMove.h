#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

// A free-flying test camera: W/S forward, D/A sideways (S and D win a tie),
// E/Q up and down, faster with Left Shift, along the horizontal directions
// of the camera's transform; it also sets the engine's time scale.
class CameraManMove : public engine::Behaviour {
 public:
  float timeScale = 1.0f;
  float accel = 5.0f;
  float verticalSpeed = 0.5f;
  float speed = 10.0f;
  engine::Ref<engine::Transform> cameraTransform;

  // The world move of one frame of `dt` seconds for the keys held now.
  engine::Vector3 FrameMove(float dt) const;

 protected:
  void Update() override;
};
