#include "features/privateland/scene/view/ObjectViewPlacement.h"

#include <cmath>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "features/privateland/data/DataPlacementObject.h"
#include "features/privateland/scene/geometry/TileOccupancy.h"
#include "features/privateland/scene/geometry/TileRounding.h"
#include "features/privateland/scene/view/CapsuleView.h"
#include "features/privateland/scene/view/ObjectView.h"
#include "features/privateland/scene/view/TilePanel.h"
#include "features/privateland/scene/view/View.h"

namespace PrivateLand {

namespace {

const std::vector<engine::Vector3Int>& MoveDirections() {
  static const std::vector<engine::Vector3Int> kDirections = {{-1, 0, 0}, {1, 0, 0}, {0, 0, 1},
                                                              {0, 0, -1}, {0, 1, 0}, {0, -1, 0}};
  return kDirections;
}

std::int32_t Tiles(float worldUnits) { return TileRounding::ToInt(static_cast<double>(worldUnits) * 2.0); }

std::int32_t CameraYaw() {
  View* view = View::Existing();
  engine::Transform* rig = view ? view->CameraViewingTransformTargetForEditing() : nullptr;
  return rig ? View::GetCorrectionAngle(rig->eulerAngles().y) : 0;
}

}  // namespace

TileFootprint ObjectViewPlacement::FootprintOf(const ObjectView& view, const engine::Vector3Int& corner,
                                               std::int32_t yaw) {
  const engine::Vector3 size = view.Size();
  return TileFootprint::At(corner, Tiles(size.x), Tiles(size.z), yaw);
}

TileFootprint ObjectViewPlacement::ShownFootprint(const ObjectView& view) {
  const auto& record = view.ObjectData();
  if (!record) return {};
  return FootprintOf(view, record->ViewLocalTilePosition, record->ViewRotate.y);
}

bool ObjectViewPlacement::IsFreeAt(const ObjectView& view, const TileFootprint& footprint) {
  const TilePanel* panel = view.AttachedPanel();
  const CapsuleView* capsule = view.Capsule();
  if (panel == nullptr || capsule == nullptr) return false;
  if (!footprint.IsInside(panel->Record().Size.x, panel->Record().Size.y)) return false;
  return capsule->GetCollisionPlacement(view, footprint) == nullptr;
}

engine::Vector3Int ObjectViewPlacement::ScreenStep(const TilePanel& panel, const engine::Vector3Int& direction) {
  const engine::Vector3 screen(static_cast<float>(direction.x), static_cast<float>(direction.y),
                               static_cast<float>(direction.z));
  const engine::Vector3 world = engine::Quaternion::Euler(0.0f, static_cast<float>(CameraYaw()), 0.0f) * screen;
  const engine::Vector3 local = panel.transform()->InverseTransformDirection(world);
  return {TileRounding::ToInt(local.x), 0, TileRounding::ToInt(local.z)};
}

void ObjectViewPlacement::Clear() {
  canAttach_ = false;
  moves_.clear();
  pastes_.clear();
}

void ObjectViewPlacement::Refresh(const ObjectView& view) {
  Clear();
  const TilePanel* panel = view.AttachedPanel();
  const auto& record = view.ObjectData();
  if (panel == nullptr || !record || record->IsRoot()) return;
  const TileFootprint shown = ShownFootprint(view);
  canAttach_ = IsFreeAt(view, shown);
  const std::int32_t tilesX = panel->Record().Size.x;
  const std::int32_t tilesZ = panel->Record().Size.y;
  for (const engine::Vector3Int& d : MoveDirections()) {
    const engine::Vector3Int step = ScreenStep(*panel, d);
    Entry move;
    Entry paste;
    if (step.x != 0 || step.z != 0) {
      const engine::Vector3Int tile = record->ViewLocalTilePosition + step;
      if (shown.Moved(step.x, step.z).Touches(tilesX, tilesZ)) move = tile;
      const engine::Vector3Int copy(step.x * shown.w, 0, step.z * shown.d);
      if (canAttach_ && IsFreeAt(view, shown.Moved(copy.x, copy.z))) paste = record->ViewLocalTilePosition + copy;
    }
    moves_[Key(d)] = move;
    pastes_[Key(d)] = paste;
  }
}

bool ObjectViewPlacement::IsCanMove(const engine::Vector3Int& direction) const {
  return GetMovePosition(direction).has_value();
}

bool ObjectViewPlacement::IsCanPaste(const engine::Vector3Int& direction) const {
  return GetPastePosition(direction).has_value();
}

std::optional<engine::Vector3Int> ObjectViewPlacement::GetMovePosition(const engine::Vector3Int& direction) const {
  const auto found = moves_.find(Key(direction));
  return found == moves_.end() ? std::nullopt : found->second;
}

std::optional<engine::Vector3Int> ObjectViewPlacement::GetPastePosition(const engine::Vector3Int& direction) const {
  const auto found = pastes_.find(Key(direction));
  return found == pastes_.end() ? std::nullopt : found->second;
}

bool ObjectViewPlacement::TryGetMovePositionByDeltaPosition(const ObjectView& view, engine::Vector3Int& tile,
                                                             bool& isChangeHeight, const engine::Vector3& worldDelta,
                                                             float deltaRotate) {
  tile = {0, 0, 0};
  isChangeHeight = false;
  const TilePanel* panel = view.AttachedPanel();
  const auto& record = view.ObjectData();
  if (View::EditingObject() == nullptr || panel == nullptr || !record) return false;
  const std::int32_t tilesX = panel->Record().Size.x;
  const std::int32_t tilesZ = panel->Record().Size.y;
  const std::int32_t yaw = record->ViewRotate.y;
  const std::int32_t turn = TileRounding::ToInt(deltaRotate);
  engine::Vector3Int corner = record->ViewLocalTilePosition;
  if (turn != 0) {
    // Turning about the object's origin moves the footprint's corner.
    const engine::Vector3 standard = view.TilePanelStandardPosition() * 2.0f;
    const engine::Vector3 flat(standard.x, 0.0f, standard.z);
    const engine::Vector3 origin =
        corner.ToVector3() - engine::Quaternion::Euler(0.0f, static_cast<float>(yaw), 0.0f) * flat;
    const engine::Vector3 turned =
        origin + engine::Quaternion::Euler(0.0f, static_cast<float>(yaw + turn), 0.0f) * flat;
    corner = {TileRounding::ToInt(turned.x), corner.y, TileRounding::ToInt(turned.z)};
  }
  const TileFootprint footprint = FootprintOf(view, corner, yaw + turn);
  const engine::Vector3 local = panel->transform()->InverseTransformDirection(worldDelta);
  const std::int32_t kx = Tiles(local.x);
  const std::int32_t kz = Tiles(local.z);
  if (kx == 0 && kz == 0) {
    if (turn == 0 || !footprint.Touches(tilesX, tilesZ)) return false;
    tile = corner;
    return true;
  }
  const std::optional<engine::Vector3Int> move = TileOccupancy::SnapDrag(footprint, kx, kz, tilesX, tilesZ);
  if (!move) return false;
  tile = corner + *move;
  return true;
}

}  // namespace PrivateLand
