#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"
#include "util/CompositeFormat.h"

namespace engine {
class Button;
class Dropdown;
class Image;
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine

// What the arena's built-in templates are made of: named rectangles,
// coloured panels, labels and buttons placed under their parent, and the
// writing of localised texts into labels.
class PvpUiParts {
 public:
  static engine::SceneObject* Rect(engine::Transform* parent, const char* name, engine::Vector2 size,
                                   engine::Vector2 position);
  static engine::Image* Panel(engine::Transform* parent, const char* name, engine::Vector2 size,
                              engine::Vector2 position, float alpha = 0.9f);
  static engine::RichTextLabel* Label(engine::Transform* parent, const char* name, engine::Vector2 size,
                                      engine::Vector2 position, float fontSize = 24);
  // A button with its caption label (named "<name>Label").
  static engine::Button* Button(engine::Transform* parent, const char* name, engine::Vector2 size,
                                engine::Vector2 position, engine::RichTextLabel** caption = nullptr);
  // A picker with its caption label (named "<name>Label").
  static engine::Dropdown* Picker(engine::Transform* parent, const char* name, engine::Vector2 size,
                                  engine::Vector2 position);
  static void SetText(engine::RichTextLabel* label, const std::string& text);
  // The key's text; the key's text formatted with the arguments (player
  // names and numbers are only ever arguments, never the format).
  static void Write(engine::RichTextLabel* label, std::string_view key);
  static void WriteFormat(engine::RichTextLabel* label, std::string_view key,
                          const std::vector<CompositeFormat::Arg>& args);
  static std::string Format(std::string_view key, const std::vector<CompositeFormat::Arg>& args);
  static void Show(engine::SceneObject* object, bool shown);
};
