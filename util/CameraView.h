#pragma once

#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

// The numbers of a perspective camera that the screen mappings need: its
// transform, vertical field of view (degrees) and aspect ratio. The render
// layer's cameras are recorders; these mappings compute for real.
struct CameraView {
  const engine::Transform* transform = nullptr;
  float fieldOfView = 60.0f;
  float aspect = 16.0f / 9.0f;

  // (0, 0) bottom-left to (1, 1) top-right; z is the distance in front.
  engine::Vector3 WorldToViewportPoint(const engine::Vector3& world) const;

  // The main camera, as the camera layer sets it (none until then).
  static const CameraView* Main() { return main_; }
  static void SetMain(const CameraView* camera) { main_ = camera; }

 private:
  static inline const CameraView* main_ = nullptr;
};
