#pragma once

#include <cstdint>
#include <vector>

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine
class UIInvenItem;

// What the inventory's click control asks of the inventory screen while an
// item is touched: the screen as the tooltip's parent, the objects whose
// touches keep the tooltip open (the list's normal buttons) and the icons
// its grid shows. Nothing while the screen does not exist.
class InventoryScreenParts {
 public:
  static engine::Transform* TooltipParent();
  static std::vector<engine::SceneObject*> TooltipInsideObjects();
  // The icon of an item id that the screen's grid shows; none without it.
  static UIInvenItem* ShownIcon(std::int64_t itemId);
};
