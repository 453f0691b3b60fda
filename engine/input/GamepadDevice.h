#pragma once

#include <string>
#include <string_view>

#include "engine/input/InputDevice.h"

namespace engine {

// The game pad as a device of the action maps, read from Input's frame.
// Controls: "leftStick", "rightStick", "dpad" (vectors) with their "/x",
// "/y", "/up", "/down", "/left", "/right" parts, "leftTrigger",
// "rightTrigger", and the buttons "buttonSouth", "buttonEast",
// "buttonWest", "buttonNorth", "leftShoulder", "rightShoulder",
// "leftStickPress", "rightStickPress", "start", "select". The back usage
// is "select". Connected while Input's pad is.
class GamepadDevice final : public InputDevice {
 public:
  const std::string& layout() const override;
  bool connected() const override;
  bool Read(std::string_view control, InputValue& out) const override;
  std::string_view ControlWithUsage(std::string_view usage) const override;
};

}  // namespace engine
