/*
 * Places one surface of an object, converts between points and tiles on it, and keeps the list of
 * panels an object standing there may move across. Set must come first, since it supplies the
 * record, the owner and the start point that the conversions count from. The child list is built
 * lazily by the first query and then kept until RefreshChidren or another Set, so changes in the
 * scene do not show in it by themselves. The grid object is also made on demand, and SetView
 * switches it on and off.
 */
#include "features/privateland/scene/view/TilePanel.h"

#include <algorithm>
#include <limits>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "features/privateland/scene/geometry/TilePanelLayout.h"
#include "features/privateland/scene/geometry/TileRounding.h"
#include "features/privateland/scene/view/ObjectView.h"
#include "features/privateland/scene/view/TileGrid.h"
#include "features/privateland/scene/view/View.h"

namespace PrivateLand {

void TilePanel::Set(const TilePanelRecord& record, ObjectView& owner) {
  record_ = record;
  owner_ = &owner;
  sceneObject()->SetName("TilePanel(" + std::to_string(owner.ObjectId()) + "_" + std::to_string(record.Id) + ")");
  const TilePanelLayout::Placement placement = TilePanelLayout::Place(owner.TilePanelStandardPosition(), record);
  transform()->SetLocalPosition(placement.localPosition);
  transform()->SetLocalEulerAngles(placement.localEuler);
  transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
  start_ = placement.startLocalPosition;
  Grid()->SetCount(record.Size.ToVector2Int());
  // SetView returns early when the state is unchanged, so view_ is first set to true to make the
  // call below really deactivate the grid.
  view_ = true;
  SetView(false);
  // A panel that is set again must not keep the neighbours of its former owner; the next query
  // rebuilds the list.
  childrenMade_ = false;
  children_.clear();
}

std::int32_t TilePanel::ObjectId() const {
  const ObjectView* owner = owner_.Get();
  return owner != nullptr ? owner->ObjectId() : 0;
}

bool TilePanel::IsWall() const {
  const engine::Vector3Int facing = LookAtDirection();
  // A floor or ceiling has y of 1 or -1 and fails the first test; (0, 0, 1) passes as a wall,
  // while a zero facing is not a wall.
  return facing.y == 0 && (facing.x != 0 || facing.z != 0);
}

std::string TilePanel::NameTest() const {
  const ObjectView* owner = owner_.Get();
  return owner != nullptr ? owner->sceneObject()->name() : std::string();
}

engine::Vector3Int TilePanel::GetTilePositionByLocalPosition(const engine::Vector3& local) const {
  return TilePanelLayout::TileOfLocal(start_, local);
}

engine::Vector3 TilePanel::GetLocalPositionByTilePosition(const engine::Vector3Int& tile,
                                                          std::optional<engine::Vector2Int> size) const {
  return TilePanelLayout::LocalOfTile(start_, tile, size);
}

engine::Vector3Int TilePanel::WorldFacing() const {
  // The panel's tiles lie in its local x-z plane, so its local up is the way it faces. Rounding
  // removes the small errors of rotation, which lets callers compare facings with == and !=.
  const engine::Vector3 up = transform()->TransformDirection(engine::Vector3::Up());
  return {TileRounding::ToInt(up.x), TileRounding::ToInt(up.y), TileRounding::ToInt(up.z)};
}

TileGrid* TilePanel::Grid() {
  if (grid_.Get() == nullptr) grid_ = TileGrid::Make(transform());
  return grid_.Get();
}

engine::BoxCollider* TilePanel::Collider() { return Grid()->Collider(); }

engine::Bounds TilePanel::GridBounds() const {
  TileGrid* grid = grid_.Get();
  engine::BoxCollider* box = grid != nullptr ? grid->Collider() : nullptr;
  // This const method cannot make the grid, so without one it answers with a box of zero size at
  // the panel's position.
  return box != nullptr ? box->bounds() : engine::Bounds(transform()->position(), engine::Vector3::Zero());
}

engine::Vector3Int TilePanel::GetTilePositionByRay(const engine::Ray& ray) {
  engine::BoxCollider* box = Collider();
  float distance = 0.0f;
  engine::Vector3 normal;
  if (box == nullptr ||
      !box->Cast(ray.origin, ray.direction, std::numeric_limits<float>::infinity(), 0.0f, distance, normal)) {
    return {0, 0, 0};
  }
  // The hit is taken into the panel's own frame, not the grid's: Set gives the panel a scale of 1,
  // whereas the grid is stretched by its tile count, and start_ is measured in the panel's frame.
  return GetTilePositionByLocalPosition(transform()->InverseTransformPoint(ray.GetPoint(distance)));
}

void TilePanel::SetView(bool view) {
  if (view == view_) return;
  view_ = view;
  Grid()->sceneObject()->SetActive(view);
}

void TilePanel::RefreshChidren() {
  // Set before the early return as well, so that a panel without an owner is not searched again on
  // each query.
  childrenMade_ = true;
  children_.clear();
  const ObjectView* own = owner_.Get();
  if (own == nullptr) {
    children_.emplace_back(this);
    return;
  }
  for (TilePanel* panel : own->sceneObject()->GetComponentsInChildren<TilePanel>(false)) {
    const ObjectView* p = panel->Owner();
    if (p == nullptr) continue;
    const bool ownEdited = p == own && p->IsEditable();
    // Only objects whose direct parent is this panel's object count. For a panel of the land, a
    // fixed table on the land adds its panels, but a box on that table does not, because its
    // parent is the table.
    const bool fixedOnIt = p != own && p->ParentObjectView() == own && !p->IsEditable();
    // The panel itself always stays among them: an object on the top of a
    // fixed (not editable) object keeps the surface it stands on.
    if (ownEdited || fixedOnIt || panel == this) children_.emplace_back(panel);
  }
  Sort(false);
}

void TilePanel::Sort(bool lowestFirst) {
  // The stable sort keeps panels of equal height in the order they were found. References that
  // read null are compared as height 0 so that the comparison never dereferences them.
  std::stable_sort(children_.begin(), children_.end(), [lowestFirst](const auto& a, const auto& b) {
    const float ya = a.Get() ? a->transform()->position().y : 0.0f;
    const float yb = b.Get() ? b->transform()->position().y : 0.0f;
    return lowestFirst ? ya < yb : ya > yb;
  });
}

const std::vector<TilePanel*>& TilePanel::GetChildrenByDirection(const engine::Vector3Int& up, bool includeInactive,
                                                                  const std::vector<TilePanel*>& ignore) {
  if (!childrenMade_) RefreshChidren();
  // Cleared before ignore is read, so ignore must not be the list returned by an earlier call on
  // this same panel: it would be empty by then.
  result_.clear();
  for (const auto& ref : children_) {
    TilePanel* child = ref.Get();
    // The list may be older than the scene, so panels that have gone, lost their owner or are
    // being destroyed are passed over here rather than removed from children_.
    if (child == nullptr || child->Owner() == nullptr || child->IsDestroying()) continue;
    if (std::find(ignore.begin(), ignore.end(), child) != ignore.end()) continue;
    if (!includeInactive && !child->IsView()) continue;
    if (child->WorldFacing() != up) continue;
    if (std::find(result_.begin(), result_.end(), child) == result_.end()) result_.push_back(child);
  }
  return result_;
}

void TilePanel::SetChildrenView(bool isView, const std::optional<engine::Vector3Int>& up) {
  if (!childrenMade_) RefreshChidren();
  // Existing is used rather than instance so that changing the grids never creates the View.
  View* view = View::Existing();
  const ObjectView* selected = view != nullptr ? view->CurrentSelectObject() : nullptr;
  for (const auto& ref : children_) {
    TilePanel* child = ref.Get();
    if (child == nullptr) continue;
    const bool notSelected = child->Owner() != selected;
    if (up) {
      // Comparing with isView makes the choice reversible: true shows exactly the children that
      // match, false shows exactly those that do not, including the selected object's own panels.
      child->SetView((notSelected && child->WorldFacing() == *up) == isView);
    } else {
      child->SetView(isView && notSelected);
    }
  }
}

}  // namespace PrivateLand
