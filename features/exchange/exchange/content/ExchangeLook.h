#pragma once

#include <functional>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {
class Button;
class RichTextLabel;
class Transform;
}  // namespace engine

// The exchange screens' look over the UI framework's parts (UiParts):
// their panel shades, the shade of their buttons (whose captions are named
// after the button + "Text"), the font of their labels, and the frame of a
// filter popup. Their labels show texts from outside (item names) as they
// are, never as markup.
class ExchangeLook {
 public:
  static constexpr engine::Color Shade(float shade = 0.2f) { return {shade * 0.8f, shade, shade * 1.3f, 1.0f}; }
  static constexpr engine::Color kButtonShade{0.35f * 0.8f, 0.35f, 0.35f * 1.3f, 1.0f};  // Shade(0.35f)
  static constexpr float kLabelFont = 22;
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
