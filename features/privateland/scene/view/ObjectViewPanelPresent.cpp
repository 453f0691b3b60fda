/*
 * Lays out one pooled panel per record under this component's transform, first returning the
 * panels that already hang there; without a view it only empties its list.
 */
#include "features/privateland/scene/view/ObjectViewPanelPresent.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "features/privateland/scene/view/TilePanel.h"
#include "features/privateland/scene/view/View.h"

namespace PrivateLand {

ObjectViewPanelPresent* ObjectViewPanelPresent::Set(ObjectView& objectView,
                                                    const std::vector<TilePanelRecord>& records) {
  panels_.clear();
  View* view = View::instance();
  if (view == nullptr) return this;
  engine::Transform* own = transform();
  // Panels are matched by parent, not by panels_, which is already empty here.
  view->TileLayoutPool().PushAll([own](TilePanel* panel) { return panel->transform()->parent() == own; });
  for (const TilePanelRecord& record : records) {
    TilePanel* panel = view->TileLayoutPool().Pop(own, true, nullptr);
    // A record that gets no panel is skipped, so indices in panels_ need not match those in
    // records.
    if (panel == nullptr) continue;
    panel->Set(record, objectView);
    panels_.emplace_back(panel);
  }
  return this;
}

}  // namespace PrivateLand
