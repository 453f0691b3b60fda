#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

class CanvasExtensions {
 public:
  // Canvas units from the canvas centre of a world position seen by the
  // camera (the main camera when none is given; the centre without one).
  static engine::Vector2 WorldToCanvas(const engine::RectTransform* canvas, const engine::Vector3& world_position,
                                       const engine::Camera* camera = nullptr);
  // Anchor minimum, anchor maximum, anchored position and size, in that
  // order.
  static void CopyRectFrame(engine::RectTransform* dst, const engine::RectTransform* src);
};
