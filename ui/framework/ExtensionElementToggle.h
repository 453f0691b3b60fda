#pragma once

#include "ui/framework/ElementToggle.h"

namespace Core::UI::View::Element {

// Finds or makes the toggle's "on" and "off" children and shows the one
// of its state.
class ExtensionElementToggle {
 public:
  static ElementToggle* SetOnOffSceneObject(ElementToggle* toggle);
};

}  // namespace Core::UI::View::Element
