#pragma once

#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3Int.h"
#include "features/privateland/scene/geometry/tiletools/CustomVector2Int.h"

namespace Tile {

// A layout's integer pair as the engine's integer vectors.
class ExtensionCustomIntVector2 {
 public:
  static engine::Vector2Int ToVector2Int(const CustomVector2Int& v) { return {v.X, v.Y}; }
  // The pair on the plane: (X, Y, 0).
  static engine::Vector3Int ToVector3Int(const CustomVector2Int& v) { return {v.X, v.Y, 0}; }
};

}  // namespace Tile
