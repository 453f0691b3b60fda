/*
 * Works out which whole tiles an object covers after a quarter turn and compares such rectangles
 * with each other and with a grid. At produces a rectangle with non-negative width and depth, and
 * the tests rely on that, treating the far edges as exclusive.
 */
#include "features/privateland/scene/geometry/TileFootprint.h"

#include <algorithm>

namespace PrivateLand {

namespace {

// The footprint's far corner relative to its corner tile after `yaw`: the
// engine turns (x, z) by +90 degrees to (z, -x).
void TurnedExtent(std::int32_t sizeX, std::int32_t sizeZ, std::int32_t yaw, std::int32_t& ex, std::int32_t& ez) {
  // Adding 360 after the first remainder brings negative yaws into range: -90 becomes 270 and
  // selects case 3.
  switch (((yaw % 360) + 360) % 360 / 90) {
    case 1:
      ex = sizeZ;
      ez = -sizeX;
      break;
    case 2:
      ex = -sizeX;
      ez = -sizeZ;
      break;
    case 3:
      ex = -sizeZ;
      ez = sizeX;
      break;
    default:
      ex = sizeX;
      ez = sizeZ;
      break;
  }
}

}  // namespace

TileFootprint TileFootprint::At(const engine::Vector3Int& corner, std::int32_t sizeX, std::int32_t sizeZ,
                                std::int32_t yaw) {
  std::int32_t ex = 0;
  std::int32_t ez = 0;
  TurnedExtent(std::max(sizeX, 0), std::max(sizeZ, 0), yaw, ex, ez);
  TileFootprint f;
  // For a 2 x 3 object at yaw 90 the extent is (3, -2), so z starts two tiles below the corner.
  f.x = std::min(corner.x, corner.x + ex);
  f.z = std::min(corner.z, corner.z + ez);
  f.w = ex < 0 ? -ex : ex;
  f.d = ez < 0 ? -ez : ez;
  return f;
}

bool TileFootprint::Overlaps(const TileFootprint& o) const {
  return x < o.x + o.w && o.x < x + w && z < o.z + o.d && o.z < z + d;
}

bool TileFootprint::IsInside(std::int32_t tilesX, std::int32_t tilesZ) const {
  return x >= 0 && z >= 0 && x + w <= tilesX && z + d <= tilesZ;
}

bool TileFootprint::Touches(std::int32_t tilesX, std::int32_t tilesZ) const {
  // An empty footprint is tested as one tile, so it can still touch the grid.
  const std::int32_t w1 = std::max(w, 1);
  const std::int32_t d1 = std::max(d, 1);
  return x < tilesX && x + w1 > 0 && z < tilesZ && z + d1 > 0;
}

}  // namespace PrivateLand
