#pragma once

#include <functional>
#include <string>

#include "engine/math/Vector2.h"

class UICatagoryTab;
namespace engine {
class Button;
class RecyclingListItem;
class RecyclingListView;
class SceneObject;
class Text;
class Transform;
}  // namespace engine

// What the field HUD's views do alike with their code-built templates.
class HudViewParts {
 public:
  // Shows `count` rows on a recycling list: the first time it registers the
  // row template and starts the list with ten rows made by `factory`; later
  // it sets the count and refreshes the shown rows.
  static void ShowRows(engine::RecyclingListView* list, bool& initialised, const char* templateName,
                       std::function<engine::SceneObject*(engine::Transform*)> build,
                       std::function<engine::RecyclingListItem*(engine::RecyclingListView&, int)> factory, int count);
  // Only the graphics on or under a control (button, toggle) below `root`
  // take touches, so that labels and icons drawn over a control leave its
  // touches to it.
  static void TouchOnlyButtons(engine::SceneObject& root);
};
