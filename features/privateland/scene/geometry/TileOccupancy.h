#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/math/Vector3Int.h"
#include "features/privateland/scene/geometry/TileFootprint.h"

namespace PrivateLand {

// Which object stands on each tile of one panel's grid (0 for a free
// tile). A placement check asks whether a footprint lies wholly on the grid
// and on tiles that are free or the object's own; a drag snaps to the
// largest whole-tile move, of those the drag order offers, whose footprint
// still touches the grid. Nothing is allocated per check.
class TileOccupancy {
 public:
  TileOccupancy(std::int32_t tilesX, std::int32_t tilesZ);

  std::int32_t TilesX() const { return tilesX_; }
  std::int32_t TilesZ() const { return tilesZ_; }
  void Clear();
  // Marks the footprint's tiles on the grid as `objectId`'s.
  void Occupy(std::int32_t objectId, const TileFootprint& footprint);
  // The object on a tile; 0 for a free tile or one off the grid.
  std::int32_t At(std::int32_t x, std::int32_t z) const;

  // Wholly on the grid and on no tile of another object.
  bool IsFree(const TileFootprint& footprint, std::int32_t ownId) const;
  // The first object other than `ownId` under the footprint; 0 for none.
  std::int32_t FirstOther(const TileFootprint& footprint, std::int32_t ownId) const;

  // The drag's move in whole tiles for an offset of (kx, kz) tiles: the
  // first move of the drag order (largest first, the zero move left out)
  // whose footprint touches the grid; none when there is none.
  std::optional<engine::Vector3Int> SnapDrag(const TileFootprint& footprint, std::int32_t kx,
                                             std::int32_t kz) const {
    return SnapDrag(footprint, kx, kz, tilesX_, tilesZ_);
  }
  static std::optional<engine::Vector3Int> SnapDrag(const TileFootprint& footprint, std::int32_t kx,
                                                    std::int32_t kz, std::int32_t tilesX, std::int32_t tilesZ);

 private:
  std::int32_t tilesX_ = 0;
  std::int32_t tilesZ_ = 0;
  std::vector<std::int32_t> tiles_;
};

}  // namespace PrivateLand
