#pragma once

#include "engine/ui/Dropdown.h"

namespace Core::UI {

// The spread sound of a dropdown: one pointer-click entry on its event
// trigger (found on it or below, or added), replacing the trigger's entries.
class ExtensionDropdown {
 public:
  static engine::Dropdown* SetDropDownSound(engine::Dropdown* dropdown);
};

}  // namespace Core::UI
