#pragma once

#include <string_view>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {
class Button;
class Dropdown;
class Image;
class InputField;
class RichTextLabel;
class ScrollRect;
class SceneObject;
class Transform;
}  // namespace engine

// What the party screens' templates are built of: a rect at a place,
// a label, a button with its image, an input field.
class PartyUiParts {
 public:
  static engine::SceneObject* Rect(engine::Transform* parent, const char* name, engine::Vector2 size,
                                   engine::Vector2 position);
  static engine::RichTextLabel* Label(engine::Transform* parent, const char* name, engine::Vector2 size,
                                      engine::Vector2 position, float fontSize = 24);
  static engine::Button* Button(engine::Transform* parent, const char* name, engine::Vector2 size,
                                engine::Vector2 position);
  // A button with a label named `name` + "Text" over it.
  static engine::Button* LabelledButton(engine::Transform* parent, const char* name, engine::Vector2 size,
                                        engine::Vector2 position, engine::RichTextLabel** label);
  // A dropdown with its caption label.
  static engine::Dropdown* Dropdown(engine::Transform* parent, const char* name, engine::Vector2 size,
                                    engine::Vector2 position);
  static engine::Image* Panel(engine::Transform* parent, const char* name, engine::Vector2 size,
                              engine::Vector2 position);
  // The label shows the localised text of the key (nothing without it).
  static void SetTextByKey(const engine::Ref<engine::RichTextLabel>& label, std::string_view key);
  // A vertical scroll area with its viewport and content (`content`).
  static engine::ScrollRect* ScrollArea(engine::Transform* parent, const char* name, engine::Vector2 size,
                                        engine::Transform** content);
  // The dark backdrop of a party window on its root object.
  static engine::Image* Backdrop(engine::SceneObject& root);
};
