#pragma once

#include <string>

#include "engine/math/Vector2.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

// The building block of the HUD menus' code-built templates.
class HudMenuParts {
 public:
  // An active rectangle child of `size`.
  static engine::SceneObject* Rect(const std::string& name, engine::Transform* parent, engine::Vector2 size);
};
