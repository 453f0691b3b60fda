#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <tuple>

#include "engine/math/Vector3.h"
#include "engine/math/Vector3Int.h"
#include "features/privateland/scene/geometry/TileFootprint.h"

namespace PrivateLand {

class ObjectView;
class TilePanel;

// Where a selected object may go on the panel it stands on, in that
// panel's tiles: whether its shown place is valid (wholly on the panel's
// grid, on no tile of another object), the tile one step away in each
// screen direction (the camera's yaw turns the direction; a step needs the
// footprint to keep at least one tile on the grid) and the tile of a copy
// laid next to it (which must be valid), and the drag snapping. Refreshed
// while the object is selected; directions never computed are impossible.
class ObjectViewPlacement {
 public:
  using Direction = std::tuple<std::int32_t, std::int32_t, std::int32_t>;

  // The footprint of `view` with its corner on `corner` at `yaw` degrees.
  static TileFootprint FootprintOf(const ObjectView& view, const engine::Vector3Int& corner, std::int32_t yaw);
  // The footprint where the record shows the object.
  static TileFootprint ShownFootprint(const ObjectView& view);
  // Whether the footprint is wholly on the attached panel's grid and on no
  // tile of another object there.
  static bool IsFreeAt(const ObjectView& view, const TileFootprint& footprint);
  // The screen direction `direction` turned by the edit camera's yaw, in
  // whole tiles of `panel` (x and z; y is never a tile step).
  static engine::Vector3Int ScreenStep(const TilePanel& panel, const engine::Vector3Int& direction);

  void Refresh(const ObjectView& view);
  void Clear();

  bool IsCanAttach() const { return canAttach_; }
  bool IsCanMove(const engine::Vector3Int& direction) const;
  bool IsCanPaste(const engine::Vector3Int& direction) const;
  std::optional<engine::Vector3Int> GetMovePosition(const engine::Vector3Int& direction) const;
  std::optional<engine::Vector3Int> GetPastePosition(const engine::Vector3Int& direction) const;

  // The drag or turn: the corner tile after moving by `worldDelta` (cut to
  // whole tiles, largest first) and turning by `deltaRotate` degrees; false
  // without an edited object, a panel, or a candidate that keeps a tile on
  // the grid. A height change is never reported on one panel.
  static bool TryGetMovePositionByDeltaPosition(const ObjectView& view, engine::Vector3Int& tile,
                                                bool& isChangeHeight, const engine::Vector3& worldDelta,
                                                float deltaRotate);

 private:
  using Entry = std::optional<engine::Vector3Int>;
  static Direction Key(const engine::Vector3Int& d) { return {d.x, d.y, d.z}; }

  bool canAttach_ = false;
  std::map<Direction, Entry> moves_;
  std::map<Direction, Entry> pastes_;
};

}  // namespace PrivateLand
