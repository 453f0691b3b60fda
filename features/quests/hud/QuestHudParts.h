#pragma once

#include <string>

#include "engine/math/Vector2.h"

namespace engine {
class Button;
class SceneObject;
class Text;
class Transform;
}  // namespace engine

// The building blocks of the quest HUD's code-built templates.
class QuestHudParts {
 public:
  // An active rectangle child of `size` placed at `at`.
  static engine::SceneObject* Box(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                                  engine::Vector2 at = {});
  // A text on a new rectangle child; `rich` keeps the colour tags of quest texts.
  static engine::Text* Caption(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                               engine::Vector2 at, bool rich);
  // A button with the image that takes its touches.
  static engine::Button* Press(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                               engine::Vector2 at);
  // Shows or hides an object that may be missing.
  static void Show(engine::SceneObject* object, bool value);
  // Writes a label that may be missing.
  static void Write(engine::Text* label, const std::string& text);
};
