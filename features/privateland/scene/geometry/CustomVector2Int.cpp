/*
 * Converts a pair of tile counts to and from the engine's vectors, with the writers ending in Set,
 * which returns the record for chaining.
 */
#include "features/privateland/scene/geometry/CustomVector2Int.h"

#include "features/privateland/scene/geometry/TileRounding.h"

namespace PrivateLand {

// Rounds through TileRounding, as the other geometry records do, so equal inputs give equal tile
// counts.
CustomVector2Int& CustomVector2Int::FromVector2(const engine::Vector2& v) {
  return Set(TileRounding::ToInt(v.x), TileRounding::ToInt(v.y));
}

CustomVector2Int& CustomVector2Int::FromVector2Int(const engine::Vector2Int& v) { return Set(v.x, v.y); }

engine::Vector2 CustomVector2Int::ToVector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }

CustomVector2Int& CustomVector2Int::Set(std::int32_t x_, std::int32_t y_) {
  x = x_;
  y = y_;
  return *this;
}

}  // namespace PrivateLand
