#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/framework/ElementToggle.h"

namespace Core::UI {

// Wires element toggles: the action, then one sound per path on every
// change (on or off).
class ExtensionsElementToggle {
 public:
  static View::Element::ElementToggle* AddOnChange(View::Element::ElementToggle* toggle, std::function<void(bool)> action,
                                                   std::vector<std::string> soundPaths = {});
  static std::vector<View::Element::ElementToggle*>& AddOnChange(std::vector<View::Element::ElementToggle*>& toggles,
                                                                 std::function<void(bool)> action,
                                                                 std::vector<std::string> soundPaths = {});
};

}  // namespace Core::UI
