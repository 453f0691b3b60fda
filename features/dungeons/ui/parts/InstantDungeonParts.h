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

// The pieces the instant dungeon window's built-in template is made of:
// plain rectangles, coloured panels, labels, buttons and a vertical scroll
// area, each named and placed under its parent.
class InstantDungeonParts {
 public:
  static engine::SceneObject* Rect(engine::Transform* parent, const char* name, engine::Vector2 size,
                                   engine::Vector2 position);
  static engine::Image* Panel(engine::Transform* parent, const char* name, engine::Vector2 size,
                              engine::Vector2 position);
  static engine::RichTextLabel* Label(engine::Transform* parent, const char* name, engine::Vector2 size,
                                      engine::Vector2 position, float fontSize = 24);
  static engine::Button* Button(engine::Transform* parent, const char* name, engine::Vector2 size,
                                engine::Vector2 position);
  static engine::ScrollRect* ScrollArea(engine::Transform* parent, const char* name, engine::Vector2 size,
                                        engine::Vector2 position, engine::Transform** content);
  // A list cell placed from its content's top left corner (bottom left for
  // a list that runs upwards), as the recycling lists place their cells.
  static engine::SceneObject* ListCell(engine::SceneObject* cell, bool fromBottom = false);
  // The localised text of the key on the label (nothing without a label).
  static void Write(engine::RichTextLabel* label, std::string_view key);
  // The pattern formatted with the arguments; a pattern that does not
  // format (texts and keys come from the server and the tables) shows as it
  // is.
  static std::string Format(const std::string& pattern, const std::vector<CompositeFormat::Arg>& args);
};
