/*
 * Keeps a grid that records which object id stands on each tile, with 0 meaning empty. Occupy
 * writes ids, and At, FirstOther and IsFree read them back with the same indexing, x times tilesZ_
 * plus z. SnapDrag is independent of the stored ids.
 */
#include "features/privateland/scene/geometry/TileOccupancy.h"

#include <algorithm>
#include <cstdlib>

namespace PrivateLand {

// The grid is sized from the clamped members, so they must be declared before tiles_.
TileOccupancy::TileOccupancy(std::int32_t tilesX, std::int32_t tilesZ)
    : tilesX_(std::max(tilesX, 0)), tilesZ_(std::max(tilesZ, 0)),
      tiles_(static_cast<std::size_t>(tilesX_) * static_cast<std::size_t>(tilesZ_), 0) {}

void TileOccupancy::Clear() { std::fill(tiles_.begin(), tiles_.end(), 0); }

// Parts beyond the grid are cut off, and an id already on a tile is overwritten.
void TileOccupancy::Occupy(std::int32_t objectId, const TileFootprint& f) {
  const std::int32_t x0 = std::max(f.x, 0);
  const std::int32_t z0 = std::max(f.z, 0);
  const std::int32_t x1 = std::min(f.x + f.w, tilesX_);
  const std::int32_t z1 = std::min(f.z + f.d, tilesZ_);
  for (std::int32_t x = x0; x < x1; ++x) {
    for (std::int32_t z = z0; z < z1; ++z) tiles_[static_cast<std::size_t>(x) * tilesZ_ + z] = objectId;
  }
}

std::int32_t TileOccupancy::At(std::int32_t x, std::int32_t z) const {
  if (x < 0 || z < 0 || x >= tilesX_ || z >= tilesZ_) return 0;
  return tiles_[static_cast<std::size_t>(x) * tilesZ_ + z];
}

std::int32_t TileOccupancy::FirstOther(const TileFootprint& f, std::int32_t ownId) const {
  const std::int32_t x0 = std::max(f.x, 0);
  const std::int32_t z0 = std::max(f.z, 0);
  const std::int32_t x1 = std::min(f.x + f.w, tilesX_);
  const std::int32_t z1 = std::min(f.z + f.d, tilesZ_);
  for (std::int32_t x = x0; x < x1; ++x) {
    const std::int32_t* row = tiles_.data() + static_cast<std::size_t>(x) * tilesZ_;
    for (std::int32_t z = z0; z < z1; ++z) {
      if (row[z] != 0 && row[z] != ownId) return row[z];
    }
  }
  return 0;
}

// FirstOther ignores tiles outside the grid, so without the IsInside test an object hanging over
// the edge would count as free.
bool TileOccupancy::IsFree(const TileFootprint& f, std::int32_t ownId) const {
  return f.IsInside(tilesX_, tilesZ_) && FirstOther(f, ownId) == 0;
}

// Tries the largest move first and accepts partial contact. A footprint 2 wide at x 0 with kx = 6
// on 4 tiles skips 6, 5 and 4 and gets 3, leaving one tile outside.
std::optional<engine::Vector3Int> TileOccupancy::SnapDrag(const TileFootprint& f, std::int32_t kx,
                                                          std::int32_t kz, std::int32_t tilesX,
                                                          std::int32_t tilesZ) {
  const std::int32_t sx = kx < 0 ? -1 : 1;
  const std::int32_t sz = kz < 0 ? -1 : 1;
  for (std::int32_t a = std::abs(kx); a >= 0; --a) {
    for (std::int32_t b = std::abs(kz); b >= 0; --b) {
      if (a == 0 && b == 0) continue;
      if (f.Moved(sx * a, sz * b).Touches(tilesX, tilesZ)) return engine::Vector3Int(sx * a, 0, sz * b);
    }
  }
  return std::nullopt;
}

}  // namespace PrivateLand
