#pragma once

#include <string>

#include "engine/math/Vector2.h"

namespace engine {
class SceneObject;
class Text;
class Transform;
}  // namespace engine

// The small building blocks of the field HUD's code-built templates.
class HudViewParts {
 public:
  // A rectangle child of `size`, active.
  static engine::SceneObject* Rect(const std::string& name, engine::Transform* parent, engine::Vector2 size);
  // A plain label (no markup) on a new rectangle child.
  static engine::Text* Label(const std::string& name, engine::Transform* parent, engine::Vector2 size);
};
