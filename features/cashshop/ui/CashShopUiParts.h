#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"
#include "util/CompositeFormat.h"

namespace engine {
class Button;
class Image;
class RichTextLabel;
class SceneObject;
class ScrollRect;
class Transform;
}  // namespace engine

// What the cash shop's built-in templates are made of: named rectangles,
// shaded panels, labels, buttons and a horizontal scroll area, placed under
// their parent; and the small steps its views repeat on optional widgets.
class CashShopUiParts {
 public:
  static engine::SceneObject* Rect(engine::Transform* parent, const char* name, engine::Vector2 size,
                                   engine::Vector2 position);
  static engine::Image* Panel(engine::Transform* parent, const char* name, engine::Vector2 size,
                              engine::Vector2 position, float shade);
  static engine::RichTextLabel* Label(engine::Transform* parent, const char* name, engine::Vector2 size,
                                      engine::Vector2 position, float fontSize = 20);
  static engine::Button* Button(engine::Transform* parent, const char* name, engine::Vector2 size,
                                engine::Vector2 position, engine::RichTextLabel** label = nullptr);
  static engine::ScrollRect* HorizontalScrollArea(engine::Transform* parent, const char* name, engine::Vector2 size,
                                                  engine::Vector2 position);
  // The same growing downwards from the viewport's top edge.
  static engine::ScrollRect* VerticalScrollArea(engine::Transform* parent, const char* name, engine::Vector2 size,
                                                engine::Vector2 position);
  // Each does nothing without its widget.
  static void Show(engine::SceneObject* object, bool active);
  static void SetText(engine::RichTextLabel* label, const std::string& text);
  // The pattern formatted with the arguments; one that does not format
  // (texts come from the string tables) shows as it is.
  static std::string Format(const std::string& pattern, const std::vector<CompositeFormat::Arg>& args);

 private:
  static engine::ScrollRect* ScrollArea(engine::Transform* parent, const char* name, engine::Vector2 size,
                                        engine::Vector2 position, bool horizontal);
};
