/*
 * Turns a drag offset into counts of half-unit tiles by doubling it before rounding, so 1.5 units
 * become 3 tiles. An offset too large for an int yields no value instead of a false tile.
 */
#include "features/privateland/scene/geometry/DragCandidates.h"

#include <limits>

#include "features/privateland/scene/geometry/TileRounding.h"

namespace PrivateLand {

std::optional<DragCandidates::Tiles> DragCandidates::TilesOf(const engine::Vector3& localOffset) {
  const std::int32_t kx = TileRounding::ProductToInt(localOffset.x, 2.0f);
  const std::int32_t kz = TileRounding::ProductToInt(localOffset.z, 2.0f);
  // Offsets beyond the int range come out as the smallest int.
  constexpr std::int32_t kOut = std::numeric_limits<std::int32_t>::min();
  // One axis out of range discards both, so a caller gets either a full pair or nothing.
  if (kx == kOut || kz == kOut) return std::nullopt;
  return Tiles{kx, kz};
}

std::optional<std::int32_t> DragCandidates::HeightTilesOf(const engine::Vector3& localOffset) {
  const std::int32_t ky = TileRounding::ProductToInt(localOffset.y, 2.0f);
  if (ky == std::numeric_limits<std::int32_t>::min()) return std::nullopt;
  return ky;
}

// Halves y where the functions above double it: 0.4 gives 0.2 and so no change, while 4 gives 2
// and counts as one.
bool DragCandidates::IsHeightChange(float y) { return TileRounding::ProductToInt(y, 0.5f) != 0; }

}  // namespace PrivateLand
