#pragma once

#include "engine/math/Ray.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// What the UI needs of a camera: screen points to rays and world points to
// screen points (pixels, origin at the bottom-left, z = distance in front).
// Camera components implement it (or an adapter does) so that camera-space
// and world-space canvases can be hit-tested; screen-space overlay canvases
// need no camera.
class UiCamera {
 public:
  virtual ~UiCamera() = default;
  virtual Ray ScreenPointToRay(Vector2 screenPoint) const = 0;
  virtual Vector3 WorldToScreenPoint(const Vector3& worldPoint) const = 0;
};

}  // namespace engine
