#pragma once

#include <bitset>
#include <cstdint>

#include "engine/math/Vector2.h"

namespace engine {

// Buttons of a game pad, named by place (south is the lower face button).
enum class GamepadButton : std::uint8_t {
  ButtonSouth,
  ButtonEast,
  ButtonWest,
  ButtonNorth,
  LeftShoulder,
  RightShoulder,
  LeftStickPress,
  RightStickPress,
  Start,
  Select,  // also the pad's back control
  DpadUp,
  DpadDown,
  DpadLeft,
  DpadRight,
  Count  // number of buttons, not a button
};

inline constexpr int kGamepadButtonCount = static_cast<int>(GamepadButton::Count);

enum class GamepadStick : std::uint8_t { Left, Right };
enum class GamepadTrigger : std::uint8_t { Left, Right };

// The game pad as seen in one frame. Stick values are each in -1..1 (a
// stick's vector is at most 1 long); triggers in 0..1. The d-pad's vector
// comes from its four buttons.
struct GamepadFrame {
  bool connected = false;
  Vector2 leftStick;
  Vector2 rightStick;
  float leftTrigger = 0.0f;
  float rightTrigger = 0.0f;
  std::bitset<kGamepadButtonCount> held;
  std::bitset<kGamepadButtonCount> down;
  std::bitset<kGamepadButtonCount> up;

  bool IsHeld(GamepadButton b) const { return held[static_cast<std::size_t>(b)]; }
  Vector2 dpad() const {
    return {(IsHeld(GamepadButton::DpadRight) ? 1.0f : 0.0f) - (IsHeld(GamepadButton::DpadLeft) ? 1.0f : 0.0f),
            (IsHeld(GamepadButton::DpadUp) ? 1.0f : 0.0f) - (IsHeld(GamepadButton::DpadDown) ? 1.0f : 0.0f)};
  }
};

}  // namespace engine
