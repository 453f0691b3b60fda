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

// The building blocks of the HUD views' code-built templates.
class HudMenuParts {
 public:
  // An active rectangle child of `size`.
  static engine::SceneObject* Rect(const std::string& name, engine::Transform* parent, engine::Vector2 size);
  // A plain-text label (no markup) on a new rectangle child.
  static engine::Text* Label(const std::string& name, engine::Transform* parent, engine::Vector2 size);
  // An image button on a new rectangle child placed at `at`.
  static engine::Button* Button(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                                engine::Vector2 at);
  // A row of `count` category tabs in one toggle group.
  static UICatagoryTab* Tabs(const std::string& name, engine::Transform* parent, int count, float tabWidth);
};
