#pragma once

#include <string>

#include "engine/math/Vector2.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class RichTextLabel;
class Transform;
}  // namespace engine

// The parts the item panels' templates are made of: a rect frame of a size
// at a point of its parent, an image, a text label and a button on one.
class ItemsTemplateParts {
 public:
  static engine::RectTransform* Frame(const std::string& name, engine::Transform* parent, engine::Vector2 centre,
                                      engine::Vector2 size);
  // `hits` makes the image a target of touches.
  static engine::Image* Picture(const std::string& name, engine::Transform* parent, engine::Vector2 centre,
                                engine::Vector2 size, bool hits = false);
  static engine::RichTextLabel* Label(const std::string& name, engine::Transform* parent, engine::Vector2 centre,
                                      engine::Vector2 size);
  static engine::Button* ButtonAt(const std::string& name, engine::Transform* parent, engine::Vector2 centre,
                                  engine::Vector2 size);
};
