/*
 * Passes a colour index on to one element or to a whole list, skipping null entries, and returns
 * its argument so that calls can be nested.
 */
#include "ui/framework/ExtensionElementSaveColor.h"

namespace Core::UI::View::Element {

ElementSaveColor* ExtensionElementSaveColor::SetColorIndex(ElementSaveColor* element, int index) {
  if (element) element->Set(index);
  return element;
}

std::vector<ElementSaveColor*>& ExtensionElementSaveColor::SetColorIndex(std::vector<ElementSaveColor*>& elements,
                                                                          int index) {
  for (ElementSaveColor* e : elements) SetColorIndex(e, index);
  return elements;
}

}  // namespace Core::UI::View::Element
