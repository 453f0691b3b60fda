#pragma once

#include <string>

#include "engine/math/Color.h"

namespace engine {
class Button;
class SceneObject;
class Text;
class Transform;
}  // namespace engine

// What the crafting screens' templates are built of: a named rect, a
// centred label, and a coloured button with its label.
class UIMakingParts {
 public:
  static engine::SceneObject* Part(engine::Transform* parent, const std::string& name);
  static engine::Text* Label(engine::Transform* parent, const std::string& name, float fontSize,
                             const std::string& text = {});
  // The label, stretched over the button, says `text`.
  static engine::Button* LabelledButton(engine::Transform* parent, const std::string& name, engine::Color look,
                                        const std::string& text);
};
