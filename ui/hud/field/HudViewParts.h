#pragma once

#include <string>

#include "engine/math/Vector2.h"

namespace engine {
class Button;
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
  // Only the graphics of buttons below `root` take touches, so that labels
  // and icons drawn over a button leave its touches to it.
  static void TouchOnlyButtons(engine::SceneObject& root);
  // A button on a new rectangle child, with the image that takes its touches.
  static engine::Button* Button(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                                engine::Vector2 at = {});
};
