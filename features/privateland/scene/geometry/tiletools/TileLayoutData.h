#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "features/privateland/scene/geometry/tiletools/CustomVector2Int.h"
#include "features/privateland/scene/geometry/tiletools/CustomVector3Float.h"
#include "features/privateland/scene/geometry/tiletools/TileCharacteristic.h"

namespace Tile {

// One tile layout of the tile tools: a grid of `SizeCount` cells of
// `CellSize` under the object `ParentUniqueId`, placed at `Postion` and
// turned by `EulerAngles`, with the characteristics of its tile rectangles.
struct TileLayoutData {
  int ParentUniqueId = 0;
  int Index = 0;
  CustomVector2Int SizeCount;
  float CellSize = 0.0f;
  std::vector<TileCharacteristic> Characteristics;
  CustomVector3Float Postion;
  CustomVector3Float EulerAngles;

  // The layout's extent: the cells across both axes and half a unit deep.
  engine::Vector3 FullSize() const {
    return {CellSize * static_cast<float>(SizeCount.X), CellSize * static_cast<float>(SizeCount.Y), 0.5f};
  }
};

}  // namespace Tile
