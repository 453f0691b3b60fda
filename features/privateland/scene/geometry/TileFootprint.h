#pragma once

#include <cstdint>

#include "engine/math/Vector3Int.h"

namespace PrivateLand {

// The tiles an object takes on the panel it stands on: a rectangle of
// whole tiles from (x, z), w tiles along the panel's x and d along its z.
// An object stands with the corner of its footprint on its tile and its
// width and depth turned by its yaw (quarter turns only).
struct TileFootprint {
  std::int32_t x = 0;
  std::int32_t z = 0;
  std::int32_t w = 0;
  std::int32_t d = 0;

  // The footprint of an object of `size` tiles (x by z) whose corner is on
  // `corner` and whose yaw is `yaw` degrees.
  static TileFootprint At(const engine::Vector3Int& corner, std::int32_t sizeX, std::int32_t sizeZ,
                          std::int32_t yaw);

  // The rectangles share at least one tile (touching edges do not).
  bool Overlaps(const TileFootprint& other) const;
  // Every tile lies on a grid of `tilesX` by `tilesZ` tiles.
  bool IsInside(std::int32_t tilesX, std::int32_t tilesZ) const;
  // At least one tile lies on the grid.
  bool Touches(std::int32_t tilesX, std::int32_t tilesZ) const;
  TileFootprint Moved(std::int32_t dx, std::int32_t dz) const { return {x + dx, z + dz, w, d}; }
};

}  // namespace PrivateLand
