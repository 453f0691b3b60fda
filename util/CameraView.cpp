/*
 * Maps a world point to the viewport by turning it into the camera's axes and dividing by the
 * view's half size at that depth.
 */
#include "util/CameraView.h"

#include <cmath>

#include "engine/core/Transform.h"

engine::Vector3 CameraView::WorldToViewportPoint(const engine::Vector3& world) const {
  if (!transform) return {};
  engine::Vector3 local = transform->InverseTransformDirection(world - transform->position());
  float halfHeight = std::tan(fieldOfView * 0.5f * 3.14159265f / 180.0f);
  float halfWidth = halfHeight * aspect;
  // At depth zero the divisions below would divide by zero.
  if (local.z == 0.0f) return {0.5f, 0.5f, 0.0f};
  float x = local.x / (local.z * halfWidth);
  float y = local.y / (local.z * halfHeight);
  return {0.5f + x * 0.5f, 0.5f + y * 0.5f, local.z};
}
