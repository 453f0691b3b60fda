/*
 * Lets InputField handle selection and deselection first, then raises the matching event with the
 * field's text.
 */
#include "engine/ui/RichTextInputField.h"

namespace engine {

void RichTextInputField::OnSelect(BaseEventData& eventData) {
  InputField::OnSelect(eventData);
  onSelect.Invoke(text());
}

void RichTextInputField::OnDeselect(BaseEventData& eventData) {
  InputField::OnDeselect(eventData);
  onDeselect.Invoke(text());
}

}  // namespace engine
