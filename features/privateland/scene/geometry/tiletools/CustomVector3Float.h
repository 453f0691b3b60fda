#pragma once

namespace Tile {

// Three floats of a tile tool's layout: a position or Euler angles.
struct CustomVector3Float {
  float X = 0.0f;
  float Y = 0.0f;
  float Z = 0.0f;

  bool operator==(const CustomVector3Float&) const = default;
};

}  // namespace Tile
