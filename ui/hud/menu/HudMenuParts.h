#pragma once

#include <string>

#include "engine/math/Vector2.h"

namespace engine {
class Button;
class SceneObject;
class Text;
class Transform;
}  // namespace engine

class UICatagoryTab;

// The tab row of the HUD views' code-built templates.
class HudMenuParts {
 public:
  // A row of `count` category tabs in one toggle group.
  static UICatagoryTab* Tabs(const std::string& name, engine::Transform* parent, int count, float tabWidth);
};
