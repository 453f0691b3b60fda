#pragma once

#include <vector>

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

// What the inventory's click control asks of the inventory screen while an
// item is touched: the screen as the tooltip's parent, and the objects
// whose touches keep the tooltip open (the list's normal buttons). Nothing
// while the screen does not exist.
class InventoryScreenParts {
 public:
  static engine::Transform* TooltipParent();
  static std::vector<engine::SceneObject*> TooltipInsideObjects();
};
