#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"

namespace PrivateLand {

// The footprint of an object's using box in tiles and its check points:
// the centre of every footprint tile, 0.025 below the object's origin
// height, numbered i x n.z + j for tile (i, j). The points are in the
// object's frame; the probe turns and moves them to where the object would
// stand before they are tested against the supporting panels.
class PlacementFootprint {
 public:
  static constexpr float kTileSize = 0.5f;
  static constexpr float kBelowSurface = 0.025f;

  // From the using box's minimum corner and size (world units, taken with
  // the object at the origin without turn).
  PlacementFootprint(const engine::Vector3& minCorner, const engine::Vector3& size);

  std::int32_t TilesX() const { return tilesX_; }
  std::int32_t TilesZ() const { return tilesZ_; }
  // The number of check points that full support needs.
  std::size_t MatchTileCount() const { return points_.size(); }
  const std::vector<engine::Vector3>& CheckPoints() const { return points_; }
  const engine::Vector3& MinCorner() const { return minCorner_; }

  // The overlap test's box: the using box shrunk by 0.25 on every axis,
  // never below 0, so that objects whose using boxes only touch do not
  // overlap.
  static engine::Vector3 CheckBoxSize(const engine::Vector3& usingSize);

 private:
  engine::Vector3 minCorner_;
  std::int32_t tilesX_ = 0;
  std::int32_t tilesZ_ = 0;
  std::vector<engine::Vector3> points_;
};

}  // namespace PrivateLand
