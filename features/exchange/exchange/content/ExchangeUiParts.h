#pragma once

#include <functional>
#include <string_view>

#include "engine/math/Vector2.h"

namespace engine {
class Button;
class Image;
class InputField;
class RichTextLabel;
class ScrollRect;
class SceneObject;
class Transform;
}  // namespace engine

// What the exchange screens' templates are built of: a rect at a place, a
// label, a button with its label, a panel, a vertical scroll area and an
// input field.
class ExchangeUiParts {
 public:
  static engine::SceneObject* Rect(engine::Transform* parent, const char* name, engine::Vector2 size,
                                   engine::Vector2 position);
  static engine::RichTextLabel* Label(engine::Transform* parent, const char* name, engine::Vector2 size,
                                      engine::Vector2 position, float fontSize = 22);
  // A button with a label named `name` + "Text" over it.
  static engine::Button* Button(engine::Transform* parent, const char* name, engine::Vector2 size,
                                engine::Vector2 position, engine::RichTextLabel** label = nullptr);
  static engine::Image* Panel(engine::Transform* parent, const char* name, engine::Vector2 size,
                              engine::Vector2 position, float shade = 0.2f);
  static engine::ScrollRect* ScrollArea(engine::Transform* parent, const char* name, engine::Vector2 size,
                                        engine::Vector2 position, engine::Transform** content);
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
  // The label shows the text (nothing without a label).
  static void Write(engine::RichTextLabel* label, std::string_view text);
  static void Show(engine::SceneObject* object, bool active);
};
