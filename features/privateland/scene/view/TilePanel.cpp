#include "features/privateland/scene/view/TilePanel.h"

#include "engine/core/Transform.h"
#include "features/privateland/scene/geometry/TilePanelLayout.h"
#include "features/privateland/scene/geometry/TileRounding.h"
#include "features/privateland/scene/view/ObjectView.h"

namespace PrivateLand {

void TilePanel::Set(const TilePanelRecord& record, ObjectView& owner) {
  record_ = record;
  owner_ = &owner;
  const TilePanelLayout::Placement placement = TilePanelLayout::Place(owner.TilePanelStandardPosition(), record);
  transform()->SetLocalPosition(placement.localPosition);
  transform()->SetLocalEulerAngles(placement.localEuler);
  start_ = placement.startLocalPosition;
}

engine::Vector3Int TilePanel::GetTilePositionByLocalPosition(const engine::Vector3& local) const {
  return TilePanelLayout::TileOfLocal(start_, local);
}

engine::Vector3 TilePanel::GetLocalPositionByTilePosition(const engine::Vector3Int& tile) const {
  return TilePanelLayout::LocalOfTile(start_, tile);
}

engine::Vector3Int TilePanel::WorldFacing() const {
  const engine::Vector3 up = transform()->TransformDirection(engine::Vector3::Up());
  return {TileRounding::ToInt(up.x), TileRounding::ToInt(up.y), TileRounding::ToInt(up.z)};
}

}  // namespace PrivateLand
