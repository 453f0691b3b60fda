/*
 * Tests trial placements by moving the probe's own transform, reading world points through it and
 * resetting it. Set has to run first: without a footprint the panel checks answer false or null,
 * and the tile queries fall back to plain origins. PointsOn refills one shared buffer for each
 * panel tested, so its result holds only until the next call.
 */
#include "features/privateland/scene/view/ObjectViewAttachSide.h"

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "features/privateland/scene/view/ObjectView.h"
#include "features/privateland/scene/view/TilePanel.h"

namespace PrivateLand {

namespace {

// A move whose vertical part is this small has none: the drag plane's hit
// carries float noise.
constexpr float kFlat = 1e-4f;

// Only y counts, however long the horizontal part: a y of 0.00005 is flat, 0.001 is not.
bool IsFlat(const engine::Vector3& delta) { return delta.y > -kFlat && delta.y < kFlat; }

}  // namespace

ObjectViewAttachSide* ObjectViewAttachSide::Set(ObjectView& view) {
  view_ = &view;
  footprint_.emplace(view.TilePanelStandardPosition(), view.Size());
  points_.reserve(footprint_->MatchTileCount());
  Reset();
  return this;
}

void ObjectViewAttachSide::Reset() {
  transform()->SetLocalPosition(engine::Vector3::Zero());
  transform()->SetLocalRotation(engine::Quaternion::Identity());
}

void ObjectViewAttachSide::TrialMove(const engine::Vector3& delta, float rotate) {
  transform()->SetLocalPosition(delta);
  transform()->SetLocalRotation(engine::Quaternion::Euler(0.0f, rotate, 0.0f));
}

engine::Vector3Int ObjectViewAttachSide::GetTilePositionByDelta(const TilePanel& panel, const engine::Vector3& delta,
                                                                float rotate) {
  TrialMove(delta, rotate);
  // The corner must reach world space while the trial move is still applied, so Reset comes after
  // this line and the panel conversion works on the saved point.
  const engine::Vector3 corner =
      transform()->TransformPoint(footprint_ ? footprint_->MinCorner() : engine::Vector3::Zero());
  Reset();
  return panel.GetTilePositionByLocalPosition(panel.transform()->InverseTransformPoint(corner));
}

engine::Vector3 ObjectViewAttachSide::GetLocalPositionByTilePosition(const TilePanel& panel,
                                                                     const engine::Vector3Int& tile) const {
  const ObjectView* view = view_.Get();
  if (view == nullptr || !footprint_) return panel.GetLocalPositionByTilePosition(tile);
  // The view's turn as seen from the panel. With a half turn, a corner at (-1, 0, -0.5) becomes
  // (1, 0, 0.5), so a tile at (3, 0, 2) puts the origin at (2, 0, 1.5).
  const engine::Quaternion turn =
      engine::Quaternion::Inverse(panel.transform()->rotation()) * view->transform()->rotation();
  return panel.GetLocalPositionByTilePosition(tile) - turn * footprint_->MinCorner();
}

const std::vector<engine::Vector3>& ObjectViewAttachSide::PointsOn(const TilePanel& panel, bool press) {
  points_.clear();
  if (!footprint_) return points_;
  const engine::Transform* probe = transform();
  engine::Vector3 origin = probe->position();
  // Zeroing y in the panel's frame works for tilted panels too, where world y would not be the
  // height above the plane.
  if (press) {
    engine::Vector3 local = panel.transform()->InverseTransformPoint(origin);
    local.y = 0.0f;
    origin = panel.transform()->TransformPoint(local);
  }
  const engine::Quaternion rotation = probe->rotation();
  for (const engine::Vector3& p : footprint_->CheckPoints()) points_.push_back(origin + rotation * p);
  return points_;
}

bool ObjectViewAttachSide::IsCanAttach(const std::vector<TilePanel*>& panels, const engine::Vector3& delta,
                                       float rotate) {
  if (panels.empty() || !footprint_) return false;
  TrialMove(delta, rotate);
  const bool press = IsFlat(delta);
  // Support is gathered across the loop under each panel's object id, so several panels of one
  // object can together carry a footprint that none covers alone.
  support_.Begin(footprint_->MatchTileCount());
  bool attached = false;
  for (const TilePanel* panel : panels) {
    if (panel == nullptr) continue;
    if (support_.Hold(panel->ObjectId(), panel->GridBounds(), PointsOn(*panel, press))) {
      attached = true;
      // Leaves the loop instead of returning, so that Reset still runs.
      break;
    }
  }
  Reset();
  return attached;
}

// List order decides which panel wins when several hold a point.
TilePanel* ObjectViewAttachSide::IsCanMove(const std::vector<TilePanel*>& panels, const engine::Vector3& delta,
                                           float rotate) {
  if (!footprint_) return nullptr;
  TrialMove(delta, rotate);
  const bool press = IsFlat(delta);
  TilePanel* found = nullptr;
  for (TilePanel* panel : panels) {
    if (panel != nullptr && PlacementSupport::HoldsAny(panel->GridBounds(), PointsOn(*panel, press))) {
      found = panel;
      break;
    }
  }
  Reset();
  return found;
}

}  // namespace PrivateLand
