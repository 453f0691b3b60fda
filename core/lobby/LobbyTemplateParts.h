#pragma once

#include <string>

#include "engine/math/Color.h"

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
  // Colours the button's image.
  static void Tint(engine::Button& button, const engine::Color& color);

  // The screens' colours: buttons, the game start, removal, the panels
  // behind texts, a selected and an unselected row, an empty slot.
  static constexpr engine::Color kButton{0.16f, 0.36f, 0.62f, 0.95f};
  static constexpr engine::Color kStart{0.18f, 0.52f, 0.30f, 0.95f};
  static constexpr engine::Color kRemove{0.62f, 0.20f, 0.18f, 0.95f};
  static constexpr engine::Color kPanel{0.05f, 0.08f, 0.14f, 0.6f};
  static constexpr engine::Color kSelected{0.80f, 0.58f, 0.20f, 0.95f};
  static constexpr engine::Color kRow{0.10f, 0.16f, 0.28f, 0.85f};
  static constexpr engine::Color kEmpty{0.30f, 0.32f, 0.36f, 0.6f};
};
