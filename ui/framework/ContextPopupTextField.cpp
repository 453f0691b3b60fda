/*
 * Fills in a text entry request. The key-based setters resolve their text first and then go
 * through Set, so every one of the three replaces both the default text and the filter.
 */
#include "ui/framework/ContextPopupTextField.h"

#include "ui/framework/ExtensionRichTextLabel.h"
#include "ui/framework/UIViewTextField.h"

namespace UI::Common::PopupWindow {

ContextPopupTextField::ContextPopupTextField() = default;

ContextPopupTextField* ContextPopupTextField::Set(std::string defaultText, Filter filter) {
  DefaultText = std::move(defaultText);
  OnInputText = std::move(filter);
  return this;
}
ContextPopupTextField* ContextPopupTextField::SetByKey(const std::string& key, Filter filter) {
  return Set(ExtensionRichTextLabel::Localised(key), std::move(filter));
}
// The arguments are formatted into the text at this call; later changes to their sources do not
// show.
ContextPopupTextField* ContextPopupTextField::SetFormatByKey(const std::string& key, Filter filter,
                                                             const std::vector<CompositeFormat::Arg>& args) {
  return Set(ExtensionRichTextLabel::FormatByKey(key, args), std::move(filter));
}
// Independent of the text setters, so it can be called before or after them.
ContextPopupTextField* ContextPopupTextField::SetLimitedLength(std::int32_t length) {
  LimitedLength = length;
  return this;
}

}  // namespace UI::Common::PopupWindow
