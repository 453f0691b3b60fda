#pragma once

#include "engine/math/Vector2.h"

namespace engine {
class RectTransform;
}

// The primary pointer of the HUD's outside-tap checks: mouse button 0, or
// the first touch.
class HudPointer {
 public:
  // It went down (up) this frame; `point` is where, in screen pixels.
  static bool Pressed(engine::Vector2& point);
  static bool Released(engine::Vector2& point);
  // The point lies in the rectangle (left and bottom edges inside, right
  // and top edges outside); a missing rectangle holds nothing.
  static bool Inside(const engine::RectTransform* rect, engine::Vector2 point);
};
