#pragma once

#include "features/privateland/scene/geometry/tiletools/CustomRectInt.h"

namespace Tile {

enum class TileCharacteristicType : int {
  None = 0,
  SpaceUsed = 1,
};

// What a rectangle of a layout's tiles is (the space an object uses).
struct TileCharacteristic {
  TileCharacteristicType Type = TileCharacteristicType::None;
  CustomRectInt Space;

  bool operator==(const TileCharacteristic&) const = default;
};

}  // namespace Tile
