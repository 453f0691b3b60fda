#pragma once

#include "features/privateland/scene/geometry/tiletools/CustomVector2Int.h"

namespace Tile {

// Where the tile tools put an object: the tile `TilePosition` of the
// layout `TileLayoutIndex` under the object `ParentUniqueId`.
struct BatchData {
  int ParentUniqueId = 0;
  int TileLayoutIndex = 0;
  CustomVector2Int TilePosition;

  bool operator==(const BatchData&) const = default;
};

}  // namespace Tile
