#pragma once

#include "engine/math/Vector2.h"

namespace engine {
class Button;
class Image;
class ScrollRect;
class SceneObject;
class Text;
class Transform;
}  // namespace engine

// The parts the chat views' templates are made of: a rect frame of a size
// at a point of its parent, a tinted image, a plain text label, a button
// and a scroll area with its viewport and content.
class ChatTemplateParts {
 public:
  static engine::SceneObject* Rect(const char* name, engine::Transform* parent, engine::Vector2 size,
                                   engine::Vector2 at = {});
  static engine::Image* Picture(const char* name, engine::Transform* parent, engine::Vector2 size,
                                engine::Vector2 at = {});
  static engine::Text* Label(const char* name, engine::Transform* parent, engine::Vector2 size, engine::Vector2 at = {});
  static engine::Button* ButtonAt(const char* name, engine::Transform* parent, engine::Vector2 size,
                                  engine::Vector2 at = {});
  static engine::ScrollRect* ScrollArea(const char* name, engine::Transform* parent, engine::Vector2 size,
                                        engine::Vector2 at = {});
};
