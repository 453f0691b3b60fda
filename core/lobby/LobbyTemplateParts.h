#pragma once

#include <string>

namespace engine {
class Button;
class SceneObject;
class Text;
class Transform;
}

// The pieces the lobby's templates are made of: a rect, a label and a
// button with its image, each named as the screens look them up.
class LobbyTemplateParts {
 public:
  static engine::SceneObject* Rect(const std::string& name, engine::Transform* parent);
  static engine::Text* Label(const std::string& name, engine::Transform* parent);
  static engine::Button* Button(const std::string& name, engine::Transform* parent);
};
