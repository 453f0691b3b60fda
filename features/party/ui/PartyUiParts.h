#pragma once

#include "engine/math/Vector2.h"

namespace engine {
class Button;
class Image;
class InputField;
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine

// The pieces the party screens' templates are built of: a rect at a place,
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
  static engine::Image* Panel(engine::Transform* parent, const char* name, engine::Vector2 size,
                              engine::Vector2 position);
  // The dark backdrop of a party window on its root object.
  static engine::Image* Backdrop(engine::SceneObject& root);
};
