/*
 * Cuts a using box into half-unit tiles at construction and stores their check points for later
 * support tests.
 */
#include "features/privateland/scene/geometry/PlacementFootprint.h"

#include <algorithm>

#include "features/privateland/scene/geometry/TileRounding.h"

namespace PrivateLand {

// Clamping the counts at 0 keeps a negative size from wrapping to a huge number in the casts
// below.
PlacementFootprint::PlacementFootprint(const engine::Vector3& minCorner, const engine::Vector3& size)
    : minCorner_(minCorner),
      tilesX_(std::max(0, TileRounding::ToInt(size.x / kTileSize))),
      tilesZ_(std::max(0, TileRounding::ToInt(size.z / kTileSize))) {
  points_.reserve(static_cast<std::size_t>(tilesX_) * static_cast<std::size_t>(tilesZ_));
  for (std::int32_t i = 0; i < tilesX_; ++i) {
    for (std::int32_t j = 0; j < tilesZ_; ++j) {
      // For a minimum corner x of -0.5, tile i = 1 gets -0.5 + 0.25 + 0.5 = 0.25.
      points_.push_back({minCorner.x + kTileSize * 0.5f + static_cast<float>(i) * kTileSize, -kBelowSurface,
                         minCorner.z + kTileSize * 0.5f + static_cast<float>(j) * kTileSize});
    }
  }
}

engine::Vector3 PlacementFootprint::CheckBoxSize(const engine::Vector3& usingSize) {
  auto shrink = [](float v) { return std::max(0.0f, v - 0.25f); };
  return {shrink(usingSize.x), shrink(usingSize.y), shrink(usingSize.z)};
}

}  // namespace PrivateLand
