#pragma once

#include "engine/input/Touch.h"
#include "engine/math/Vector3.h"

namespace PrivateLand::Interaction {

// A touch position over a gesture, per component as FloatValues: a finger
// moving right gives a negative x delta.
class Vector3Values {
 public:
  Vector3Values& Set(engine::TouchPhase phase, const engine::Vector3& now);
  float BeganToNowInterval() const { return (Began - Now).Magnitude(); }

  engine::Vector3 Began;
  engine::Vector3 Now;
  engine::Vector3 Old;
  engine::Vector3 Delta;
};

}  // namespace PrivateLand::Interaction
