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

// What the field HUD's views do alike with their code-built templates.
class HudViewParts {
 public:
  // Only the graphics on or under a control (button, toggle) below `root`
  // take touches, so that labels and icons drawn over a control leave its
  // touches to it.
  static void TouchOnlyButtons(engine::SceneObject& root);
};
