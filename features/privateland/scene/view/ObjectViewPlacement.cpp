/*
 * Works out where a selected object can go, as tiles of the panel it is attached to. Refresh tests
 * fixed sets of directions and caches a tile or nullopt for each; the IsCan and Get queries only
 * read those maps, so their answers are as old as the last Refresh. Drags bypass the cache:
 * DragCandidates proposes moves, the attach-side probe finds a surface, and LandOn turns the
 * accepted move into a tile. World offsets pass through two frames, the object's for probing and
 * the panel's for counting tiles, where a tile is half a world unit.
 */
#include "features/privateland/scene/view/ObjectViewPlacement.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "features/privateland/data/DataPlacementObject.h"
#include "features/privateland/scene/geometry/DragCandidates.h"
#include "features/privateland/scene/geometry/TileRounding.h"
#include "features/privateland/scene/view/CapsuleView.h"
#include "features/privateland/scene/view/ObjectView.h"
#include "features/privateland/scene/view/ObjectViewAttachSide.h"
#include "features/privateland/scene/view/ObjectViewUsingSpace.h"
#include "features/privateland/scene/view/TilePanel.h"
#include "features/privateland/scene/view/View.h"
#include "services/PrivateLandFace.h"

namespace PrivateLand {

namespace {

// Directions for a copy, relative to the edit camera: four on the ground plane, then up and down.
// MoveDirections leaves the vertical pair out.
const std::vector<engine::Vector3Int>& PasteDirections() {
  static const std::vector<engine::Vector3Int> kDirections = {{0, 0, 1}, {0, 0, -1}, {-1, 0, 0},
                                                              {1, 0, 0}, {0, 1, 0},  {0, -1, 0}};
  return kDirections;
}

const std::vector<engine::Vector3Int>& MoveDirections() {
  static const std::vector<engine::Vector3Int> kDirections = {{0, 0, 1}, {0, 0, -1}, {-1, 0, 0}, {1, 0, 0}};
  return kDirections;
}

engine::Vector3Int Rounded(const engine::Vector3& v) {
  return {TileRounding::ToInt(v.x), TileRounding::ToInt(v.y), TileRounding::ToInt(v.z)};
}

// The object's up in whole numbers, to compare with panel directions: an up along world x gives
// (1, 0, 0).
engine::Vector3Int UpAxis(const ObjectView& view) { return Rounded(view.transform()->up()); }

// An object without a capsule overlaps nothing. `move` is in the object's frame, as StepOf gives
// it.
bool Overlaps(const ObjectView& view, const engine::Vector3& move) {
  const CapsuleView* capsule = view.Capsule();
  return capsule != nullptr && capsule->GetCollisionPlacement(view, move, 0.0f) != nullptr;
}

// The world offset `w` as a move in the object's frame and as whole tiles
// of its panel.
struct Step {
  // Fed to the overlap and support tests.
  engine::Vector3 move;
  // Added to the shown tile to name the destination.
  engine::Vector3Int tiles;
};

// With an unrotated panel, w = (0, 0, 0.5) gives (0, 0, 1) tiles. The object's own rotation
// affects only `move`.
Step StepOf(const ObjectView& view, const TilePanel& panel, const engine::Vector3& w) {
  return {view.transform()->InverseTransformDirection(w),
          Rounded(panel.transform()->InverseTransformDirection(w) * 2.0f)};
}

}  // namespace

// The returned list is reused by the panel, so a caller that may ask again while still reading
// must copy it.
const std::vector<TilePanel*>& ObjectViewPlacement::SupportPanels(ObjectView& view, bool includeInactive,
                                                                  bool leaveOutOwn) {
  static const std::vector<TilePanel*> kNone;
  TilePanel* panel = view.AttachedPanel();
  if (panel == nullptr) return kNone;
  // Objects move between updates: the highest surface comes first.
  panel->Sort(false);
  // Leaving out the object's own panels keeps it from counting as its own support.
  return panel->GetChildrenByDirection(UpAxis(view), includeInactive, leaveOutOwn ? view.AllChildrenPanels() : kNone);
}

engine::Vector3 ObjectViewPlacement::GetCameraRelativeDirection(const engine::Vector3& direction, bool isWalldeco) {
  if (direction.SqrMagnitude() == 0.0f) return engine::Vector3::Zero();
  View* view = View::Existing();
  // Without a view the rig counts as unrotated, so directions stay on the world axes.
  const engine::Quaternion rig =
      view != nullptr ? view->CameraViewingTransformTargetForEditing()->rotation() : engine::Quaternion::Identity();
  // The swap comes before the turn: on a wall (0, 0, 1) first becomes (0, 1, 0), which a pure yaw
  // then leaves alone.
  return rig * (isWalldeco ? engine::Vector3(direction.x, direction.z, direction.y) : direction);
}

// A raised top at 1.5 over a parent bottom at 0 is 3 tiles: within a limit of 3, over a limit of
// 2.
bool ObjectViewPlacement::IsHeightLimit(ObjectView& view, float rise) {
  ObjectView* parent = view.ParentObjectView();
  // An object that is its own parent has nothing to be measured against.
  if (view.IsWalldeco() || view.AttachedPanel() == nullptr || parent == nullptr || parent == &view) return false;
  ObjectViewUsingSpace* own = view.UsingSpace();
  ObjectViewUsingSpace* under = parent->UsingSpace();
  if (own == nullptr || under == nullptr || !parent->ObjectData()) return false;
  const float top = own->Bounds().max().y + rise;
  // Subtracting and scaling in double adds no float rounding before the conversion to tiles.
  const std::int32_t h = TileRounding::ToInt((static_cast<double>(top) - under->Bounds().min().y) * 2.0);
  return parent->ObjectData()->HeightLimit() < h;
}

engine::Vector3Int ObjectViewPlacement::GetWorldTilePosition(ObjectView& view) {
  CapsuleView* capsule = view.Capsule();
  ObjectView* land = capsule != nullptr ? capsule->RootObjectView() : nullptr;
  ObjectViewUsingSpace* space = view.UsingSpace();
  if (land == nullptr || land->Panels().empty() || space == nullptr) return {0, 0, 0};
  const TilePanel& first = *land->Panels().front();
  const engine::Vector3 corner = space->Bounds().min();
  const engine::Vector3 origin = first.transform()->position();
  const engine::Vector3Int flat = first.GetTilePositionByLocalPosition(corner - origin);
  // Only x and z come from the panel's conversion. The height is the difference in world y, so a
  // corner 1.0 above the panel's origin gives y = 2.
  return {flat.x, TileRounding::ToInt((static_cast<double>(corner.y) - origin.y) * 2.0), flat.z};
}

engine::Vector3 ObjectViewPlacement::GetPositionByTile(ObjectView& view, const engine::Vector3Int& tile,
                                                       const engine::Vector2Int& size) {
  if (view.Panels().empty() || view.Panels().front() == nullptr) return engine::Vector3();
  return view.Panels().front()->GetLocalPositionByTilePosition(tile, size);
}

// The yaw wraps: 10 on land turned by 350 gives -340, which is kept as 20. The roll is the plain
// difference.
PlacedObjectViewPose ObjectViewPlacement::GetServerPose(ObjectView& view) {
  const CapsuleView* capsule = view.Capsule();
  const engine::Vector3 own = view.transform()->eulerAngles();
  const engine::Vector3 land = capsule != nullptr ? capsule->transform()->eulerAngles() : engine::Vector3::Zero();
  PlacedObjectViewPose pose;
  pose.worldTile = GetWorldTilePosition(view);
  // Both angles lie in [0, 360): the turn against the land is kept there too.
  pose.rotate = ((TileRounding::ToInt(static_cast<double>(own.y) - land.y) % 360) + 360) % 360;
  pose.batchDepth = TileRounding::ToInt(static_cast<double>(own.z) - land.z);
  return pose;
}

// With the maps empty every query answers nullopt, so nothing is possible until the next Refresh.
void ObjectViewPlacement::Clear() {
  canAttach_ = false;
  moves_.clear();
  pastes_.clear();
}

void ObjectViewPlacement::Refresh(ObjectView& view) {
  Clear();
  TilePanel* panel = view.AttachedPanel();
  ObjectViewAttachSide* probe = view.AttachSide();
  const auto& record = view.ObjectData();
  // Clear has already run, so leaving here keeps everything impossible. RefreshPastes and
  // RefreshMoves rely on this test: they dereference the panel, the probe and the record without
  // checking again.
  if (panel == nullptr || probe == nullptr || !record || record->IsRoot()) return;
  // Must be set before RefreshPastes, which allows no copy while the object's own place is
  // invalid. RefreshMoves does not read it, so an object can still be stepped out of a bad place.
  canAttach_ = !Overlaps(view, engine::Vector3::Zero()) &&
               probe->IsCanAttach(SupportPanels(view, true, true), engine::Vector3::Zero(), 0.0f) &&
               !IsHeightLimit(view);
  RefreshPastes(view);
  RefreshMoves(view);
}

void ObjectViewPlacement::RefreshPastes(ObjectView& view) {
  TilePanel& panel = *view.AttachedPanel();
  ObjectViewAttachSide& probe = *view.AttachSide();
  const engine::Vector3Int shown = view.ObjectData()->ViewLocalTilePosition;
  View* scene = View::Existing();
  const engine::Quaternion rig =
      scene != nullptr ? scene->CameraViewingTransformTargetForEditing()->rotation() : engine::Quaternion::Identity();
  // Turning the size by the rig measures it along the camera's axes: under a quarter turn a
  // footprint of 2 by 1 reads as 1 by 2. The turn can make components negative, hence the fabs
  // below.
  const engine::Vector3 turned = rig * (view.UsingSpace() ? view.UsingSpace()->Bounds().size() : view.Size());
  const engine::Vector3 s(std::fabs(turned.x), std::fabs(turned.y), std::fabs(turned.z));
  // One list for every direction (a copy: the panel reuses its result).
  const std::vector<TilePanel*> supports = SupportPanels(view, true, false);
  for (const engine::Vector3Int& d : PasteDirections()) {
    // k is the object's length in tiles along d: a depth of 1.5 with d = (0, 0, -1) gives -3, and
    // the factor 0.5 below makes that an offset of -1.5 units.
    const engine::Vector3 k(static_cast<float>(TileRounding::ProductToInt(static_cast<float>(d.x) * s.x, 2.0f)),
                            static_cast<float>(TileRounding::ProductToInt(static_cast<float>(d.y) * s.y, 2.0f)),
                            static_cast<float>(TileRounding::ProductToInt(static_cast<float>(d.z) * s.z, 2.0f)));
    // No axis swap here, even for a wall decoration: PasteDirections has its own up and down.
    const engine::Vector3 w = GetCameraRelativeDirection(k, false) * 0.5f;
    const Step step = StepOf(view, panel, w);
    // A copy stacked on top must keep under the height limit as well.
    const bool possible = canAttach_ && !Overlaps(view, step.move) &&
                          probe.IsCanAttach(supports, step.move, 0.0f) &&
                          !IsHeightLimit(view, w.y);
    // An impossible direction still gets an entry, holding nullopt, which the getters answer just
    // like a missing one.
    pastes_[Key(d)] = possible ? Entry(shown + step.tiles) : std::nullopt;
  }
}

void ObjectViewPlacement::RefreshMoves(ObjectView& view) {
  TilePanel& panel = *view.AttachedPanel();
  ObjectViewAttachSide& probe = *view.AttachSide();
  const engine::Vector3Int shown = view.ObjectData()->ViewLocalTilePosition;
  // Only active panels are asked, unlike for copies. Overlap and the height limit are not tested
  // in this method, so a step may lead through an invalid place on the way to a valid one.
  const std::vector<TilePanel*> supports = SupportPanels(view, false, false);
  for (const engine::Vector3Int& d : MoveDirections()) {
    // A unit direction times 0.5 is a step of one tile.
    const engine::Vector3 w = GetCameraRelativeDirection(d.ToVector3(), view.IsWalldeco()) * 0.5f;
    const Step step = StepOf(view, panel, w);
    const bool possible = probe.IsCanMove(supports, step.move, 0.0f) != nullptr;
    // The probe's surface only decides whether the step is possible; its height is not added to
    // the tile, as LandOn would do for a drag.
    moves_[Key(d)] = possible ? Entry(shown + step.tiles) : std::nullopt;
  }
}

bool ObjectViewPlacement::IsCanMove(const engine::Vector3Int& direction) const {
  return GetMovePosition(direction).has_value();
}

bool ObjectViewPlacement::IsCanPaste(const engine::Vector3Int& direction) const {
  return GetPastePosition(direction).has_value();
}

// A direction outside the computed set, such as a diagonal, is not found and so counts as
// impossible.
std::optional<engine::Vector3Int> ObjectViewPlacement::GetMovePosition(const engine::Vector3Int& direction) const {
  const auto found = moves_.find(Key(direction));
  return found == moves_.end() ? std::nullopt : found->second;
}

std::optional<engine::Vector3Int> ObjectViewPlacement::GetPastePosition(const engine::Vector3Int& direction) const {
  const auto found = pastes_.find(Key(direction));
  return found == pastes_.end() ? std::nullopt : found->second;
}

bool ObjectViewPlacement::TryGetMovePositionByDeltaPosition(ObjectView& view, engine::Vector3Int& tile,
                                                             bool& isChangeHeight, const engine::Vector3& worldDelta,
                                                             float deltaRotate) {
  // Reset before any test, so that a false result leaves a zero tile and no height change.
  tile = {0, 0, 0};
  isChangeHeight = false;
  TilePanel* attached = view.AttachedPanel();
  ObjectViewAttachSide* probe = view.AttachSide();
  if (View::EditingObject() == nullptr || attached == nullptr || probe == nullptr || !view.ObjectData()) return false;
  const engine::Vector3 local = view.transform()->InverseTransformDirection(worldDelta);
  // This refers to the panel's reused list, so the callback below must not ask for support panels
  // again while the search runs.
  const std::vector<TilePanel*>& panels = SupportPanels(view, false, true);
  return DragCandidates::Search(local, deltaRotate, [&](const engine::Vector3& move) {
    TilePanel* surface = probe->IsCanMove(panels, move, deltaRotate);
    // Rejecting the candidate here leaves both outputs untouched.
    if (surface == nullptr) return false;
    const DeltaPlacement landed = LandOn(view, *surface, move, deltaRotate);
    tile = landed.tile;
    isChangeHeight = landed.isChangeHeight;
    return true;
  });
}

ObjectViewPlacement::DeltaPlacement ObjectViewPlacement::GetPositionByDeltaPosition(ObjectView& view,
                                                                                    bool includeInactive,
                                                                                    const engine::Vector3& worldDelta,
                                                                                    float deltaRotate) {
  DeltaPlacement result;
  ObjectViewAttachSide* probe = view.AttachSide();
  if (View::EditingObject() == nullptr || view.AttachedPanel() == nullptr || probe == nullptr || !view.ObjectData()) {
    return result;
  }
  const engine::Vector3 local = view.transform()->InverseTransformDirection(worldDelta);
  const std::vector<TilePanel*>& panels = SupportPanels(view, includeInactive, false);
  DragCandidates::SearchThreeAxes(local, deltaRotate, [&](const engine::Vector3& move) {
    TilePanel* surface = probe->IsCanMove(panels, move, deltaRotate);
    if (surface == nullptr) return false;
    // The candidate may carry a vertical part, which the probe sees, but LandOn uses only its x
    // and z and takes the height from the surface.
    result = LandOn(view, *surface, move, deltaRotate);
    return true;
  });
  return result;
}

ObjectViewPlacement::DeltaPlacement ObjectViewPlacement::LandOn(ObjectView& view, TilePanel& surface,
                                                                const engine::Vector3& move, float deltaRotate) {
  // Both callers have checked the attached panel and the probe; they are dereferenced here without
  // a test.
  TilePanel& attached = *view.AttachedPanel();
  const float height = view.transform()->localPosition().y;
  // Staying on the same panel cancels the object's local height: at a local y of 0.5 the vertical
  // delta is -0.5, at 0 it is 0.
  float y = -height;
  if (&surface != &attached) {
    // For a table top 1.02 above the attached panel, 2.04 becomes 2 tiles, so y is 1.0 less the
    // object's local height.
    const engine::Vector3 rise = surface.transform()->position() - attached.transform()->position();
    const engine::Vector3Int axis = Rounded(view.transform()->up());
    // The first nonzero component of the up axis picks which world coordinate counts as height, so
    // an object whose up lies along x reads rise.x.
    const float along = axis.x != 0 ? rise.x : axis.y != 0 ? rise.y : rise.z;
    // Whole tiles: each panel lies a little above its surface, so the
    // lifts of stacked panels add up.
    y = static_cast<float>(TileRounding::ToInt(static_cast<double>(along) * 2.0)) * 0.5f - height;
  }
  DeltaPlacement landed;
  landed.found = true;
  // The tile is counted on the attached panel, not on `surface`, so results for different surfaces
  // stay comparable.
  landed.tile = view.AttachSide()->GetTilePositionByDelta(attached, {move.x, y, move.z}, deltaRotate);
  landed.isChangeHeight = DragCandidates::IsHeightChange(y);
  return landed;
}

}  // namespace PrivateLand
