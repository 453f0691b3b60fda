#pragma once

#include <functional>
#include <string>

#include "engine/math/Vector2.h"

class UICatagoryTab;
namespace engine {
class Button;
class SceneObject;
class Text;
class Transform;
}  // namespace engine

// The small building blocks of the field HUD's code-built templates.
class HudViewParts {
 public:
  // A rectangle child of `size`, active.
  static engine::SceneObject* Rect(const std::string& name, engine::Transform* parent, engine::Vector2 size);
  // A plain label (no markup) on a new rectangle child.
  static engine::Text* Label(const std::string& name, engine::Transform* parent, engine::Vector2 size);
  // A row of `count` exclusive tabs of `tabWidth` under a new child.
  static UICatagoryTab* Tabs(const std::string& name, engine::Transform* parent, int count, float tabWidth);
  // Only the graphics on or under a control (button, toggle) below `root`
  // take touches, so that labels and icons drawn over a control leave its
  // touches to it.
  static void TouchOnlyButtons(engine::SceneObject& root);
  // A button on a new rectangle child, with the image that takes its touches.
  static engine::Button* Button(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                                engine::Vector2 at = {});
};
