#pragma once

#include "engine/math/Vector2.h"

namespace engine {
class Button;
class RichTextLabel;
class SceneObject;
}  // namespace engine

// The pieces the settings screens' templates are built of: a frame of a
// size at a place in its parent, a label that lets presses through, and a
// pressable button with its image.
class OptionTemplateParts {
 public:
  OptionTemplateParts() = delete;
  static engine::SceneObject* Part(engine::SceneObject& parent, const char* name, engine::Vector2 centre,
                                   engine::Vector2 size);
  static engine::RichTextLabel* Label(engine::SceneObject& parent, const char* name, engine::Vector2 centre,
                                      engine::Vector2 size);
  static engine::Button* MakeButton(engine::SceneObject& parent, const char* name, engine::Vector2 centre,
                                    engine::Vector2 size);
};
