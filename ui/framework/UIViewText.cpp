#include "ui/framework/UIViewText.h"

#include "ui/framework/ExtensionRichTextLabel.h"

namespace UI::Common::PopupWindow {

void UIViewText::OnSetContext(const std::shared_ptr<ContextPopupText>& context) {
  engine::RichTextLabel* label = _label.Get();
  if (!label || !context) return;
  label->SetText(context->Text);
  label->SetFontSize(static_cast<float>(context->Size == 0 ? ContextPopupText::kMiddleSize : context->Size));
  label->SetColor(context->Color);
}

UIViewText* UIViewText::Set(const std::string& text) {
  ExtensionRichTextLabel::SetText(_label.Get(), text);
  return this;
}
UIViewText* UIViewText::SetByKey(const std::string& key) {
  ExtensionRichTextLabel::SetTextByKey(_label.Get(), key);
  return this;
}
UIViewText* UIViewText::SetFormatByKey(const std::string& key, const std::vector<CompositeFormat::Arg>& args) {
  ExtensionRichTextLabel::SetTextFormatByKey(_label.Get(), key, args);
  return this;
}

}  // namespace UI::Common::PopupWindow
