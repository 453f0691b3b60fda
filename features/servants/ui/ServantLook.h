#pragma once

#include <functional>

#include "engine/math/Color.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

// The servant screens' look over the UI framework's parts (UiParts): the
// colours of their faces (the window's ground, a card, a field, a frame),
// their type size and their click sound. Player texts (servant nicknames)
// go into labels without markup.
class ServantLook {
 public:
  static constexpr engine::Color kGround{0.08f, 0.1f, 0.16f, 0.96f};
  static constexpr engine::Color kCard{0.16f, 0.2f, 0.3f, 1.0f};
  static constexpr engine::Color kField{0.1f, 0.13f, 0.2f, 1.0f};
  static constexpr engine::Color kFrame{0.95f, 0.8f, 0.3f, 0.35f};
  static constexpr engine::Color kButton{0.2f, 0.4f, 0.76f, 1.0f};
  static constexpr float kTypeSize = 22.0f;

  // Gives the object an image of the colour (an image it has keeps it).
  static void Paint(engine::SceneObject& object, engine::Color color);
  // The label in the screens' type size.
  template <class TLabel>
  static TLabel* Typed(TLabel* label) {
    if (label) label->SetFontSize(kTypeSize);
    return label;
  }
  // The button with its caption "Text" in the type size.
  static engine::Button* Captioned(engine::Button* button);
  // A click plays the common click sound, then runs the action.
  static void OnClick(engine::Button* button, std::function<void()> action);
};
