/*
 * Registers listeners on toggle groups, either for both directions of a change or just for a
 * change to true, with optional sounds.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/framework/ElementToggleGroup.h"

namespace Core::UI {

// Wires element toggle groups: the action, then one sound per path.
class ExtensionsElementToggleGroup {
 public:
  static View::Element::ElementToggleGroup* AddOnChange(View::Element::ElementToggleGroup* group,
                                                        std::function<void(int, bool)> action,
                                                        std::vector<std::string> soundPaths = {});
  // The list is taken by reference and the same object is returned; null groups in it are skipped.
  static std::vector<View::Element::ElementToggleGroup*>& AddOnChange(
      std::vector<View::Element::ElementToggleGroup*>& groups, std::function<void(int, bool)> action,
      std::vector<std::string> soundPaths = {});
  // The action gets no on/off flag because the event itself already implies true.
  static View::Element::ElementToggleGroup* AddOnChangeToTrue(View::Element::ElementToggleGroup* group,
                                                              std::function<void(int)> action,
                                                              std::vector<std::string> soundPaths = {});
};

}  // namespace Core::UI
