#pragma once

#include <vector>

#include "ui/framework/ElementSaveColor.h"

namespace Core::UI::View::Element {

// SetColorIndex on each element that exists.
class ExtensionElementSaveColor {
 public:
  static ElementSaveColor* SetColorIndex(ElementSaveColor* element, int index);
  static std::vector<ElementSaveColor*>& SetColorIndex(std::vector<ElementSaveColor*>& elements, int index);
};

}  // namespace Core::UI::View::Element
