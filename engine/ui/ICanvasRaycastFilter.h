#pragma once

#include "engine/math/Vector2.h"

namespace engine {

class Camera;

// A component that decides, for the graphics at and below its object,
// whether a hit at a screen point counts (masks do; so can game code).
// Enabled components only.
class ICanvasRaycastFilter {
 public:
  virtual ~ICanvasRaycastFilter() = default;
  virtual bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const = 0;
};

}  // namespace engine
