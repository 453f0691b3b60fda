#pragma once

#include <functional>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {
class Button;
class InputField;
class RichTextLabel;
class Transform;
}  // namespace engine

// The exchange screens' own pieces over the UI framework's parts
// (UiParts): their panel shades, a button with its label, an input field,
// the frame of a filter popup. Their labels show texts from outside (item
// names) as they are, never as markup.
class ExchangeUiParts {
 public:
  static constexpr engine::Color Shade(float shade = 0.2f) { return {shade * 0.8f, shade, shade * 1.3f, 1.0f}; }
  static constexpr float kLabelFont = 22;
  // A button with a label named `name` + "Text" over it.
  static engine::Button* Button(engine::Transform* parent, const char* name, engine::Vector2 size,
                                engine::Vector2 position, engine::RichTextLabel** label = nullptr);
  static engine::InputField* Input(engine::Transform* parent, const char* name, engine::Vector2 size,
                                   engine::Vector2 position);
  // The frame of a filter popup on its root: the background button over
  // the screen, the window, its title (a text key) and the reset, cancel
  // and confirm buttons.
  struct PopupButtons {
    engine::Button* background = nullptr;
    engine::Button* reset = nullptr;
    engine::Button* cancel = nullptr;
    engine::Button* confirm = nullptr;
  };
  static PopupButtons PopupFrame(engine::Transform* parent, const char* titleKey);
  // Confirm and reset play the click sound, cancel and the background the
  // close sound.
  static void WirePopup(const PopupButtons& buttons, std::function<void()> confirm, std::function<void()> reset,
                        std::function<void()> cancel);
};
