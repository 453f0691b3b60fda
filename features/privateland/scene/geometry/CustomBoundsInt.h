#pragma once

#include "engine/math/Bounds.h"
#include "engine/math/BoundsInt.h"
#include "engine/math/Vector3.h"
#include "features/privateland/scene/geometry/CustomVector3.h"
#include "features/privateland/scene/geometry/CustomVector3Int.h"

namespace PrivateLand {

// The box an object occupies: its centre in world units relative to the
// object's origin and its size in tiles.
struct CustomBoundsInt {
  CustomVector3 center;
  CustomVector3Int size;

  // Centre, and the size as floats.
  engine::Bounds ToBounds() const;
  // Centre to 3 decimals; size = the rounded full size per axis.
  CustomBoundsInt& FromBounds(const engine::Bounds& b);
  // At position (0, 0, 0) with the size; the centre is not carried.
  engine::BoundsInt ToBoundsInt() const;
  // Centre = the box's position + size x 0.5 (to 3 decimals); the size as is.
  CustomBoundsInt& FromBoundsInt(const engine::BoundsInt& b);
  // centre - size x 0.5.
  engine::Vector3 minEdge() const;
  // Per axis: minEdge x tileSize, plus tileSize x 0.5 when that axis's size
  // is at least 1.
  engine::Vector3 GetMinLocalPosition(float tileSize) const;
};

}  // namespace PrivateLand
