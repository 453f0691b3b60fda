#pragma once

#include <cstdint>

#include "engine/math/Vector2.h"

namespace engine {

enum class TouchPhase : std::uint8_t {
  Began,       // the finger touched the screen this frame
  Moved,       // it moved since the previous frame
  Stationary,  // it stays where it was
  Ended,       // it was lifted this frame (last frame the touch is listed)
  Canceled,    // the system took it away this frame (last frame it is listed)
};

// One finger on the screen as seen in this frame. Positions are screen
// pixels with the origin at the bottom-left corner.
struct Touch {
  int fingerId = 0;
  Vector2 position;
  Vector2 rawPosition;
  // Movement since the previous frame (zero in the Began frame).
  Vector2 deltaPosition;
  // Real seconds since the touch was last listed (zero in the Began frame).
  float deltaTime = 0.0f;
  int tapCount = 1;
  TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
