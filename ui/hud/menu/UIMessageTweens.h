#pragma once

#include "engine/math/Vector3.h"

class TweenerScale;

namespace engine {
class SceneObject;
}

namespace UI::Message {

// The scale tweens of the message templates: made stopped (played by the
// view), and restarted from their start (disabled, then played forward).
class UIMessageTweens {
 public:
  static TweenerScale* AddScale(engine::SceneObject& object, const engine::Vector3& from, float duration);
  static void Restart(TweenerScale* tween);
};

}  // namespace UI::Message
