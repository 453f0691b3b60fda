#pragma once

#include <string_view>
#include <vector>

#include "engine/input/InputValue.h"

namespace engine {

class InputDevice;

// Reads a control path over a set of devices: "<Layout>/control" on the
// devices of that layout, "*/control" on any device, and "{Usage}" in
// place of the control for the control that carries that usage. Where
// several devices match, the most actuated value wins.
class InputControlPath {
 public:
  // False when no connected device has such a control (an empty path
  // included).
  static bool Read(std::string_view path, const std::vector<InputDevice*>& devices, InputValue& out);
};

}  // namespace engine
