#pragma once

#include "engine/math/Vector2.h"

namespace engine {
class Button;
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine

// The pieces the quest screens' templates are made of: a rect frame of a
// size at a position under its parent, a label on one, a button with its
// image on one.
class QuestUiParts {
 public:
  static engine::SceneObject* Part(engine::Transform* parent, const char* name, engine::Vector2 size,
                                   engine::Vector2 position);
  static engine::RichTextLabel* Label(engine::Transform* parent, const char* name, engine::Vector2 size,
                                      engine::Vector2 position, int fontSize);
  static engine::Button* ButtonPart(engine::Transform* parent, const char* name, engine::Vector2 size,
                                    engine::Vector2 position);
};
