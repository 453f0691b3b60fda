#pragma once

#include "features/privateland/scene/geometry/tiletools/CustomVector2Int.h"

namespace Tile {

// A rectangle of tiles, from its first tile to its last.
struct CustomRectInt {
  CustomVector2Int StartTile;
  CustomVector2Int EndTile;

  bool operator==(const CustomRectInt&) const = default;
};

}  // namespace Tile
