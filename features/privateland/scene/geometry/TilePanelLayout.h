#pragma once

#include <optional>

#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector3Int.h"
#include "features/privateland/scene/geometry/TilePanelRecord.h"

namespace PrivateLand {

// Where a tile panel sits on its object and how its tiles map to its own
// frame. The panel's frame has its origin at the panel's centre, x along
// Size.x, z along Size.y and y along the facing; tiles are 0.5 units wide
// and counted from the panel's minimum corner (StartLocalPosition).
class TilePanelLayout {
 public:
  static constexpr float kTileSize = 0.5f;
  // Lifts a panel off the surface it lies on.
  static constexpr float kLift = 0.001f;

  struct Placement {
    engine::Vector3 localPosition;  // in the object's frame
    engine::Vector3 localEuler;     // degrees
    engine::Vector3 startLocalPosition;
  };

  // The panel of `record` on an object whose standard point (the minimum
  // corner of its using box in its frame) is `standardPoint`.
  static Placement Place(const engine::Vector3& standardPoint, const TilePanelRecord& record);
  // The local Euler angles that turn the panel's up axis to its facing.
  static engine::Vector3 LocalEulerOf(const engine::Vector3Int& facing);
  // Facing left, right, forward or back.
  static bool IsWall(const engine::Vector3Int& facing);
  // The tile of a point of the panel's frame: (p - start) x 2, rounded.
  static engine::Vector3Int TileOfLocal(const engine::Vector3& start, const engine::Vector3& p);
  // The point of a tile's minimum corner; with a block size in tiles, the
  // centre of that block.
  static engine::Vector3 LocalOfTile(const engine::Vector3& start, const engine::Vector3Int& tile,
                                     std::optional<engine::Vector2Int> size = std::nullopt);
};

}  // namespace PrivateLand
