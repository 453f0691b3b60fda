/*
 * Closes a fraction of the gap between a stored offset and its goal on each update.
 */
#include "input/camera/MirelCameraMoveZoom.h"

#include <algorithm>

#include "engine/core/Time.h"

void MirelCameraMoveZoom::Update(const engine::Vector3& /*cameraPosition*/, const engine::Quaternion& cameraRotation,
                                 bool isMovingActor) {
  // A 0.1 s frame gives 0.15; the cap at 1 keeps a long frame from overshooting.
  const float t = std::clamp(kEaseRate * engine::Time::deltaTime(), 0.0f, 1.0f);
  if (isMovingActor) {
    const engine::Vector3 target = cameraRotation * engine::Vector3(0.0f, 0.0f, -kZoomBack);
    _toZoomPosition = _toZoomPosition + (target - _toZoomPosition) * t;
    // Stays set after the actor stops, so the other branch can ease back.
    isZoomMode = true;
  } else if (isZoomMode) {
    _toZoomPosition = _toZoomPosition - _toZoomPosition * t;
  }
}
