#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

// A zoom-out offset for a moving actor: while the actor moves the offset
// eases towards five units behind the camera, and back to zero once the
// actor stands.
class MirelCameraMoveZoom {
 public:
  static constexpr float kZoomBack = 5.0f;
  static constexpr float kEaseRate = 1.5f;

  // One frame (the engine's delta time).
  void Update(const engine::Vector3& cameraPosition, const engine::Quaternion& cameraRotation, bool isMovingActor);
  void Reset() { _toZoomPosition = engine::Vector3(); }
  const engine::Vector3& ToZoomPosition() const { return _toZoomPosition; }
  bool IsZoomMode() const { return isZoomMode; }

 private:
  engine::Vector3 _toZoomPosition;
  bool isZoomMode = false;
};
