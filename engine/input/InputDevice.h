#pragma once

#include <string>
#include <string_view>

#include "engine/input/InputValue.h"

namespace engine {

// A device that action maps read: named controls below a layout name
// ("Keyboard", "Gamepad"), some of them carrying a usage ("Back"). The
// engine's keyboard and pad read Input; tests and platforms may add their
// own (InputActionSystem::AddDevice).
class InputDevice {
 public:
  virtual ~InputDevice() = default;
  virtual const std::string& layout() const = 0;
  // A device that is not connected matches no binding.
  virtual bool connected() const { return true; }
  // The value of a control by its name below the device ("w", "leftStick",
  // "dpad/up"); names are compared without case. False when there is none.
  virtual bool Read(std::string_view control, InputValue& out) const = 0;
  // The name of the control that carries a usage, or empty.
  virtual std::string_view ControlWithUsage(std::string_view usage) const = 0;
};

}  // namespace engine
