/*
 * Converts the settings box to and from the engine's float and integer boxes and finds the place
 * of its lowest tile.
 */
#include "features/privateland/scene/geometry/CustomBoundsInt.h"

namespace PrivateLand {

engine::Bounds CustomBoundsInt::ToBounds() const { return engine::Bounds(center.ToVector3(), size.ToVector3()); }

CustomBoundsInt& CustomBoundsInt::FromBounds(const engine::Bounds& b) {
  center.FromVector3(b.center);
  // Extents are half sizes, hence the doubling before the rounding to whole tiles.
  size.FromVector3(b.extents * 2.0f);
  return *this;
}

engine::BoundsInt CustomBoundsInt::ToBoundsInt() const { return engine::BoundsInt({0, 0, 0}, size.ToVector3Int()); }

// Does not undo ToBoundsInt, which drops the centre: a size of 2 comes back with its centre at 1.
CustomBoundsInt& CustomBoundsInt::FromBoundsInt(const engine::BoundsInt& b) {
  center.FromVector3(b.center());
  size.FromVector3Int(b.size);
  return *this;
}

engine::Vector3 CustomBoundsInt::minEdge() const { return center.ToVector3() - size.ToVector3() * 0.5f; }

engine::Vector3 CustomBoundsInt::GetMinLocalPosition(float tileSize) const {
  const engine::Vector3 edge = minEdge();
  // The half tile moves from the box's edge to the middle of its first tile: 20 tiles of 0.5
  // centred on 0 give -10 x 0.5 + 0.25 = -4.75.
  auto axis = [tileSize](float e, int count) { return e * tileSize + (count >= 1 ? tileSize * 0.5f : 0.0f); };
  return {axis(edge.x, size.x), axis(edge.y, size.y), axis(edge.z, size.z)};
}

}  // namespace PrivateLand
