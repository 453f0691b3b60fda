#pragma once

#include <string>

#include "engine/math/Vector2.h"

namespace engine {
class Button;
class Image;
class ScrollRect;
class SceneObject;
class Transform;
}  // namespace engine
class UICatagoryTab;

// The parts the quest journal and the quest board build alike.
class QuestPanelParts {
 public:
  // A strip of `count` toggled tab items in one group, under `tabs`.
  static UICatagoryTab* TabStrip(engine::SceneObject& tabs, int count);
  // Whether the repeat-quest content is open (open without its content-map
  // row), with its opening-condition text; the lock icon and the condition
  // button (either may be missing) show only while it is closed.
  static bool SetRepeatContentLock(engine::Image* lock, engine::Button* condition, std::string& conditionText);
};
