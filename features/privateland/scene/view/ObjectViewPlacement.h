#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector3Int.h"

struct PlacedObjectViewPose;

namespace PrivateLand {

class ObjectView;
class TilePanel;

// Where a selected object may go, in the tiles of the panel it stands on.
// Its shown place is valid when no other object's check box overlaps its
// own, its footprint is wholly supported by the panels facing its up axis
// among its panel's children (the floor, or the top of a table standing on
// it), and it keeps under its parent's height limit. A step one tile in a
// screen direction (the edit camera's turn applies) needs partial support
// only; a copy laid next to it (one object length away, up onto its own
// top too) needs a valid place. A drag snaps to the largest whole-tile
// move whose footprint keeps a tile on a shown panel, and lands on the
// highest such panel: the tile it returns then carries the height above the
// object's own panel. Refreshed while the object is selected; directions
// never computed are impossible.
class ObjectViewPlacement {
 public:
  using Direction = std::tuple<std::int32_t, std::int32_t, std::int32_t>;

  void Refresh(ObjectView& view);
  void Clear();

  bool IsCanAttach() const { return canAttach_; }
  bool IsCanMove(const engine::Vector3Int& direction) const;
  bool IsCanPaste(const engine::Vector3Int& direction) const;
  std::optional<engine::Vector3Int> GetMovePosition(const engine::Vector3Int& direction) const;
  std::optional<engine::Vector3Int> GetPastePosition(const engine::Vector3Int& direction) const;

  // Whether the object, raised by `rise` world units, stands taller than
  // its parent object's height limit (counted in tiles from the bottom of
  // the parent's using box to the top of its own); never for a wall
  // decoration or an object without a parent.
  static bool IsHeightLimit(ObjectView& view, float rise = 0.0f);
  // The tile of the using box's minimum corner counted on the first panel
  // of its capsule's land (x and z from that panel's start, y from its
  // height); zero without a land panel or using box. The server keeps it as
  // the object's world tile.
  static engine::Vector3Int GetWorldTilePosition(ObjectView& view);
  // The centre of a block of `size` tiles whose minimum corner is at `tile`
  // on the object's own first panel, in that panel's frame; zero without
  // panels.
  static engine::Vector3 GetPositionByTile(ObjectView& view, const engine::Vector3Int& tile,
                                           const engine::Vector2Int& size);
  // What the server keeps of the object's view: that world tile, and its
  // yaw and roll less its capsule's, rounded to whole degrees.
  static PlacedObjectViewPose GetServerPose(ObjectView& view);
  // `direction` turned by the edit camera's rig (x, z, y for a wall
  // decoration, on which forward goes up the wall).
  static engine::Vector3 GetCameraRelativeDirection(const engine::Vector3& direction, bool isWalldeco);
  // The panels facing the object's up axis among its panel's children.
  static const std::vector<TilePanel*>& SupportPanels(ObjectView& view, bool includeInactive, bool leaveOutOwn);

  // The drag or turn: the corner tile after moving by `worldDelta` (cut to
  // whole tiles, largest first) and turning by `deltaRotate` degrees; false
  // without an edited object, a panel, or a candidate that keeps a tile on
  // a shown panel. A move onto a panel at another height reports it.
  static bool TryGetMovePositionByDeltaPosition(ObjectView& view, engine::Vector3Int& tile, bool& isChangeHeight,
                                                const engine::Vector3& worldDelta, float deltaRotate);
  // What the three-axis drag search found.
  struct DeltaPlacement {
    bool found = false;
    engine::Vector3Int tile;
    bool isChangeHeight = false;
  };
  // The same search with the height cut to whole tiles too (largest first,
  // before x and z), over all of the panel's children facing the up axis
  // (hidden ones too when `includeInactive`), the object's own included;
  // not found: zero tile, no height change.
  static DeltaPlacement GetPositionByDeltaPosition(ObjectView& view, bool includeInactive,
                                                   const engine::Vector3& worldDelta, float deltaRotate);

 private:
  using Entry = std::optional<engine::Vector3Int>;
  // The tile of a move onto the panel a candidate found (`surface`, among
  // the panel's children), with the rise above the object's own panel.
  static DeltaPlacement LandOn(ObjectView& view, TilePanel& surface, const engine::Vector3& move, float deltaRotate);
  static Direction Key(const engine::Vector3Int& d) { return {d.x, d.y, d.z}; }
  void RefreshPastes(ObjectView& view);
  void RefreshMoves(ObjectView& view);

  bool canAttach_ = false;
  std::map<Direction, Entry> moves_;
  std::map<Direction, Entry> pastes_;
};

}  // namespace PrivateLand
