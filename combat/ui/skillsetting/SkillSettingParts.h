#pragma once

#include <string>

#include "engine/math/Vector2.h"

namespace engine {
class Button;
class Image;
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine

// The pieces the skill screen's templates are built from: a frame at a
// place, a label, an image and a button with its image.
class SkillSettingParts {
 public:
  static engine::SceneObject* Part(const std::string& name, engine::Transform* parent, engine::Vector2 at,
                                   engine::Vector2 size);
  static engine::RichTextLabel* Label(const std::string& name, engine::Transform* parent, engine::Vector2 at);
  static engine::Image* ImageAt(const std::string& name, engine::Transform* parent, engine::Vector2 at,
                                engine::Vector2 size);
  static engine::Button* ButtonAt(const std::string& name, engine::Transform* parent, engine::Vector2 at,
                                  engine::Vector2 size);
  static void SetShown(engine::SceneObject* o, bool shown);
};
