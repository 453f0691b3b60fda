/*
 * Sets text and hands back the given pointer for chaining; a null component, list or list entry is
 * skipped.
 */
#include "ui/framework/CoreUIExtensionText.h"

namespace Core::UI {

engine::Text* ExtensionText::SetText(engine::Text* text, const std::string& value) {
  if (text) text->SetText(value);
  return text;
}

std::vector<engine::Text*>* ExtensionText::SetText(std::vector<engine::Text*>* texts, const std::string& value) {
  if (!texts) return nullptr;
  for (engine::Text* t : *texts) SetText(t, value);
  return texts;
}

}  // namespace Core::UI
