#pragma once

#include <any>

namespace engine {
class SceneObject;
}  // namespace engine

// Implemented by views that hand tutorials one of their controls by a key
// of the view's own kind (a row key, a slot number): the control that
// stands for `key`, none when the key is of another kind or nothing shows it.
class ITutorialItem {
 public:
  virtual ~ITutorialItem() = default;
  virtual engine::SceneObject* TargetItem(const std::any& key) = 0;
};
