#pragma once

#include <string>

#include "engine/math/Color.h"

namespace engine {
class Button;
class SceneObject;
class Text;
class Transform;
}  // namespace engine

// The crafting screens' own pieces over the UI framework's parts (UiParts):
// a centred label, and a coloured button with its label.
class UIMakingParts {
 public:
  static engine::Text* Label(engine::Transform* parent, const std::string& name, float fontSize,
                             const std::string& text = {});
  // The label, stretched over the button, says `text`.
  static engine::Button* LabelledButton(engine::Transform* parent, const std::string& name, engine::Color look,
                                        const std::string& text);
};
