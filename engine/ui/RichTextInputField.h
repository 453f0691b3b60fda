#pragma once

#include "engine/core/Event.h"
#include "engine/ui/InputField.h"

namespace engine {

// The input field of rich-text labels: an InputField (its text component is
// usually a RichTextLabel) that also reports selection and deselection.
class RichTextInputField : public InputField {
 public:
  Event<const std::string&> onSelect;
  Event<const std::string&> onDeselect;

  bool richText() const { return richText_; }
  void SetRichText(bool value) { richText_ = value; }

  void OnSelect(BaseEventData& eventData) override;
  void OnDeselect(BaseEventData& eventData) override;

 private:
  bool richText_ = true;
};

}  // namespace engine
