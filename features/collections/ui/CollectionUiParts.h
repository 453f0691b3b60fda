#pragma once

#include <string>
#include <string_view>

#include "engine/math/Vector2.h"

namespace engine {
class Button;
class Image;
class RichTextLabel;
class SceneObject;
class ScrollRect;
class Transform;
}  // namespace engine

// The pieces the collection screens' built-in templates are made of: named
// rectangles, panels, labels and buttons placed under their parent, and
// scroll areas that list downwards or to the right.
class CollectionUiParts {
 public:
  static engine::SceneObject* Rect(engine::Transform* parent, const char* name, engine::Vector2 size,
                                   engine::Vector2 position);
  static engine::Image* Panel(engine::Transform* parent, const char* name, engine::Vector2 size,
                              engine::Vector2 position, float shade = 0.2f);
  static engine::RichTextLabel* Label(engine::Transform* parent, const char* name, engine::Vector2 size,
                                      engine::Vector2 position, float fontSize = 22);
  // A button with a label of the same size on it, returned through `label`.
  static engine::Button* Button(engine::Transform* parent, const char* name, engine::Vector2 size,
                                engine::Vector2 position, engine::RichTextLabel** label = nullptr);
  static engine::ScrollRect* ScrollArea(engine::Transform* parent, const char* name, engine::Vector2 size,
                                        engine::Vector2 position, bool horizontal, engine::Transform** content);
  // The localised text of the key on the label (nothing without a label).
  static void Write(engine::RichTextLabel* label, std::string_view key);
  static void SetText(engine::RichTextLabel* label, std::string text);
};
