#pragma once

#include "engine/math/Vector3.h"

namespace engine {

// Where a capsule (a segment with a radius; a sphere when the segment is a
// point) touches or comes near a collider's shape: the point on the shape,
// the normal from the shape towards the capsule, the nearest point of the
// capsule's segment, and the gap between the two surfaces (negative when
// they overlap by that much).
struct ShapeContact {
  Vector3 point;
  Vector3 normal;
  Vector3 axisPoint;
  float separation = 0.0f;
};

}  // namespace engine
