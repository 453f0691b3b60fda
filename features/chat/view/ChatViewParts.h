#pragma once

#include <string>

#include "engine/math/Vector2.h"

namespace engine {
class Button;
class SceneObject;
class Text;
class Transform;
}  // namespace engine

// The building blocks of the chat views' code-built templates.
class ChatViewParts {
 public:
  // An active rectangle child of `size` placed at `at`.
  static engine::SceneObject* Box(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                                  engine::Vector2 at = {});
  // A plain (not rich) text on a new rectangle child.
  static engine::Text* Label(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                             engine::Vector2 at = {});
  // A button with the image that takes its touches.
  static engine::Button* Press(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                               engine::Vector2 at = {});
};
