/*
 * Resolves control names against the pad state that Input holds for the frame. Read splits a name
 * at its first slash: the head picks a stick or the d-pad, and Part takes one component of that
 * vector. Triggers and buttons are whole names without parts. No reading is cached here, and a
 * name that matches nothing returns false with `out` left unwritten.
 */
#include "engine/input/GamepadDevice.h"

#include <array>
#include <utility>

#include "engine/input/Input.h"
#include "engine/input/InputText.h"

namespace engine {
namespace {

// The four d-pad buttons are not listed, because they are read as parts of "dpad", such as
// "dpad/up".
constexpr std::array<std::pair<std::string_view, GamepadButton>, 10> kButtons{{
    {"buttonSouth", GamepadButton::ButtonSouth},
    {"buttonEast", GamepadButton::ButtonEast},
    {"buttonWest", GamepadButton::ButtonWest},
    {"buttonNorth", GamepadButton::ButtonNorth},
    {"leftShoulder", GamepadButton::LeftShoulder},
    {"rightShoulder", GamepadButton::RightShoulder},
    {"leftStickPress", GamepadButton::LeftStickPress},
    {"rightStickPress", GamepadButton::RightStickPress},
    {"start", GamepadButton::Start},
    {"select", GamepadButton::Select},
}};

// "x", "y", "up", "down", "left", "right" of a vector control.
bool Part(Vector2 v, std::string_view part, InputValue& out) {
  // The direction parts are one-sided and not negative: with v.x = -0.4, "x" gives -0.4, "left"
  // 0.4 and "right" 0.
  float value = 0.0f;
  if (SameName(part, "x")) {
    value = v.x;
  } else if (SameName(part, "y")) {
    value = v.y;
  } else if (SameName(part, "up")) {
    value = v.y > 0 ? v.y : 0.0f;
  } else if (SameName(part, "down")) {
    value = v.y < 0 ? -v.y : 0.0f;
  } else if (SameName(part, "left")) {
    value = v.x < 0 ? -v.x : 0.0f;
  } else if (SameName(part, "right")) {
    value = v.x > 0 ? v.x : 0.0f;
  } else {
    return false;
  }
  out = InputValue::Axis(value);
  return true;
}

}  // namespace

const std::string& GamepadDevice::layout() const {
  // Static because the method returns a reference, which must outlive the call.
  static const std::string name = "Gamepad";
  return name;
}

bool GamepadDevice::connected() const { return Input::gamepad().connected; }

bool GamepadDevice::Read(std::string_view control, InputValue& out) const {
  const GamepadFrame& pad = Input::gamepad();
  const std::size_t slash = control.find('/');
  // Without a slash the position is npos, and substr then yields the whole name.
  const std::string_view head = control.substr(0, slash);
  Vector2 vector;
  bool isVector = true;
  if (SameName(head, "leftStick")) {
    vector = pad.leftStick;
  } else if (SameName(head, "rightStick")) {
    vector = pad.rightStick;
  } else if (SameName(head, "dpad")) {
    vector = pad.dpad();
  } else {
    isVector = false;
  }
  if (isVector) {
    if (slash == std::string_view::npos) {
      out = InputValue::Vector(vector);
      return true;
    }
    return Part(vector, control.substr(slash + 1), out);
  }
  // Only vectors have parts, so a name like "start/x" is refused here.
  if (slash != std::string_view::npos) return false;
  if (SameName(control, "leftTrigger") || SameName(control, "rightTrigger")) {
    out = InputValue::Axis(SameName(control, "leftTrigger") ? pad.leftTrigger : pad.rightTrigger);
    return true;
  }
  for (const auto& [name, button] : kButtons) {
    if (!SameName(control, name)) continue;
    // A button reads as a full or zero axis, so callers can treat it like a trigger.
    out = InputValue::Axis(pad.IsHeld(button) ? 1.0f : 0.0f);
    return true;
  }
  return false;
}

std::string_view GamepadDevice::ControlWithUsage(std::string_view usage) const {
  // An empty view tells the caller that no control has this usage.
  return SameName(usage, "Back") ? std::string_view("select") : std::string_view();
}

}  // namespace engine
