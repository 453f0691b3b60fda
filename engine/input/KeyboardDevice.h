#pragma once

#include <string>
#include <string_view>

#include "engine/input/InputDevice.h"
#include "engine/input/KeyCode.h"

namespace engine {

// The keyboard as a device of the action maps, read from Input's frame.
// Controls are the keys by their names ("a".."z", "0".."9", "f1".."f12",
// "space", "enter", "numpadEnter", "escape", "tab", "backquote",
// "upArrow", "leftShift", ...) and "anyKey"; the back usage is Escape
// (the phone's back key arrives as Escape).
class KeyboardDevice final : public InputDevice {
 public:
  const std::string& layout() const override;
  bool Read(std::string_view control, InputValue& out) const override;
  std::string_view ControlWithUsage(std::string_view usage) const override;

  // The key of a control name; KeyCode::None when there is none.
  static KeyCode KeyOf(std::string_view control);
};

}  // namespace engine
