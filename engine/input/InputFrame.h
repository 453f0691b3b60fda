#pragma once

#include <bitset>
#include <string>
#include <vector>

#include "engine/input/GamepadFrame.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"

namespace engine {

// What an input source reports for one frame: the touches with their phases,
// the mouse, the keys, the typed text and the game pad. Down and up are reported by the
// source itself, so a press and a release that both happen between two
// samples are not lost.
struct InputFrame {
  static constexpr int kMouseButtons = 3;  // 0 left, 1 right, 2 middle

  std::vector<Touch> touches;
  bool mousePresent = true;
  Vector2 mousePosition;
  bool mouseHeld[kMouseButtons] = {false, false, false};
  bool mouseDown[kMouseButtons] = {false, false, false};
  bool mouseUp[kMouseButtons] = {false, false, false};
  Vector2 mouseScrollDelta;
  std::bitset<kKeyCodeCount> keysHeld;
  std::bitset<kKeyCodeCount> keysDown;
  std::bitset<kKeyCodeCount> keysUp;
  // UTF-8 text typed since the previous frame.
  std::string inputString;
  GamepadFrame gamepad;

  void Clear() { *this = InputFrame{}; }
};

}  // namespace engine
