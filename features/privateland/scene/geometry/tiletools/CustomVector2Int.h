#pragma once

namespace Tile {

// Two integers of a tile tool's layout: a tile count or a tile position.
struct CustomVector2Int {
  int X = 0;
  int Y = 0;

  bool operator==(const CustomVector2Int&) const = default;
};

}  // namespace Tile
