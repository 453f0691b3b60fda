/*
 * Turns a panel record into a position and rotation on its object, and converts between points of
 * the panel's frame and tile indices. Place takes the facing from the record, steps from the
 * standard point to the panel's centre and returns the start corner. TileOfLocal and LocalOfTile
 * need that same corner as their `start`, or their tiles will not match the panel's.
 */
#include "features/privateland/scene/geometry/TilePanelLayout.h"

#include "features/privateland/scene/geometry/TileRounding.h"

namespace PrivateLand {

namespace {

using engine::Vector3;
using engine::Vector3Int;

bool Is(const Vector3Int& a, const Vector3Int& b) { return a == b; }

}  // namespace

bool TilePanelLayout::IsWall(const Vector3Int& facing) {
  return Is(facing, Vector3Int::Left()) || Is(facing, Vector3Int::Right()) || Is(facing, Vector3Int::Forward()) ||
         Is(facing, Vector3Int::Back());
}

// For walls the pitch of 270 tips the up axis to back, and the yaw carries it round to the other
// three sides. Up, like a facing not listed here, gets no turn.
Vector3 TilePanelLayout::LocalEulerOf(const Vector3Int& facing) {
  if (Is(facing, Vector3Int::Left())) return {270, 90, 0};
  if (Is(facing, Vector3Int::Right())) return {270, 270, 0};
  if (Is(facing, Vector3Int::Forward())) return {270, 180, 0};
  if (Is(facing, Vector3Int::Back())) return {270, 0, 0};
  if (Is(facing, Vector3Int::Down())) return {180, 0, 0};
  return {0, 0, 0};
}

TilePanelLayout::Placement TilePanelLayout::Place(const Vector3& standardPoint, const TilePanelRecord& record) {
  const Vector3Int facing = record.EulerAngles.ToLookAt();
  // A quarter unit per tile is half the panel's extent: a Size of 4 by 2 gives hx = 1 and hz =
  // 0.5, so the start corner is (-1, 0, -0.5) whatever the facing.
  const float hx = static_cast<float>(record.Size.x) * 0.25f;
  const float hz = static_cast<float>(record.Size.y) * 0.25f;
  Vector3 s = standardPoint;
  if (Is(facing, Vector3Int::Forward()) || Is(facing, Vector3Int::Back())) {
    s.x += hx;
    s.y += hz;
  } else if (Is(facing, Vector3Int::Left()) || Is(facing, Vector3Int::Right())) {
    s.y += hz;
    s.z -= hx;
  } else {
    s.x += hx;
    s.z += hz;
  }
  // The offset is added unturned, so it counts tiles along the object's axes, not the panel's.
  const Vector3 offset = record.Postion.ToVector3() * kTileSize;
  const Vector3 lift = facing.ToVector3() * kLift;
  return Placement{s + offset + lift, LocalEulerOf(facing), {-hx, 0, -hz}};
}

// Rounds to the nearest tile corner, not down: 0.75 from the start gives 1.5 and so tile 2.
Vector3Int TilePanelLayout::TileOfLocal(const Vector3& start, const Vector3& p) {
  return {TileRounding::ProductToInt(p.x - start.x, 2.0f), TileRounding::ProductToInt(p.y - start.y, 2.0f),
          TileRounding::ProductToInt(p.z - start.z, 2.0f)};
}

Vector3 TilePanelLayout::LocalOfTile(const Vector3& start, const Vector3Int& tile,
                                     std::optional<engine::Vector2Int> size) {
  Vector3 p{static_cast<float>(tile.x) * kTileSize + start.x, static_cast<float>(tile.y) * kTileSize + start.y,
            static_cast<float>(tile.z) * kTileSize + start.z};
  if (size) {
    p.x += static_cast<float>(size->x) * 0.25f;
    p.z += static_cast<float>(size->y) * 0.25f;
  }
  return p;
}

}  // namespace PrivateLand
