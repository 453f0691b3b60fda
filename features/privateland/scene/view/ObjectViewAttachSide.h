#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector3Int.h"
#include "features/privateland/scene/geometry/PlacementFootprint.h"
#include "features/privateland/scene/geometry/PlacementSupport.h"

namespace PrivateLand {

class ObjectView;
class TilePanel;

// The probe of a placed object, on a child of its view: for a trial move
// (a move in the object's frame and a turn in degrees about its vertical
// axis) it tells on which tile of a panel the footprint's corner would lie,
// whether the footprint would be wholly supported by the panels of one
// object, and the first panel that would hold any of it. For each panel
// the object's origin is pressed onto the panel's plane unless the move
// has a vertical part, and the footprint's check points (one per tile, just
// under the origin) are tested against the panel's grid. The probe's own
// transform carries the trial move and is put back after every check; the
// checks reuse its buffers and must not be interleaved.
class ObjectViewAttachSide : public engine::Behaviour {
 public:
  // Takes the footprint of the view's using box (in the view's frame).
  ObjectViewAttachSide* Set(ObjectView& view);
  void Reset();

  ObjectView* View() const { return view_.Get(); }
  std::size_t MatchTileCount() const { return footprint_ ? footprint_->MatchTileCount() : 0; }

  // The tile of `panel` under the footprint's corner after the trial move.
  engine::Vector3Int GetTilePositionByDelta(const TilePanel& panel, const engine::Vector3& delta, float rotate);
  // Where the object's origin goes, in the panel's frame, for its
  // footprint's corner to lie on the tile's corner with its current turn.
  engine::Vector3 GetLocalPositionByTilePosition(const TilePanel& panel, const engine::Vector3Int& tile) const;
  // Wholly supported by the panels of one object in the list.
  bool IsCanAttach(const std::vector<TilePanel*>& panels, const engine::Vector3& delta, float rotate);
  // The first panel in the list that holds any check point; none for none.
  TilePanel* IsCanMove(const std::vector<TilePanel*>& panels, const engine::Vector3& delta, float rotate);

 private:
  void TrialMove(const engine::Vector3& delta, float rotate);
  // The check points after the trial move, the origin pressed onto the
  // panel's plane when `press`.
  const std::vector<engine::Vector3>& PointsOn(const TilePanel& panel, bool press);

  engine::Ref<ObjectView> view_;
  std::optional<PlacementFootprint> footprint_;
  PlacementSupport support_;
  std::vector<engine::Vector3> points_;
};

}  // namespace PrivateLand
