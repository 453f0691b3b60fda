#include "ui/framework/UIViewToggle.h"

#include "ui/framework/ExtensionRichTextLabel.h"
#include "ui/framework/ExtensionsElementToggle.h"

namespace UI::Common::PopupWindow {

void UIViewToggle::Awake() {
  Core::UI::ExtensionsElementToggle::AddOnChange(_toggle.Get(), [self = engine::Ref<UIViewToggle>(this)](bool on) {
    UIViewToggle* view = self.Get();
    if (view && view->_request && view->_request->OnToggle) view->_request->OnToggle(on);
  });
}

void UIViewToggle::OnSetContext(const std::shared_ptr<ContextPopupToggle>& context) {
  _request = context;
  if (!context) return;
  if (engine::RichTextLabel* label = _label.Get()) {
    label->SetText(context->Text);
    label->SetFontSize(static_cast<float>(context->Size == 0 ? ContextPopupToggle::kMiddleSize : context->Size));
    label->SetColor(context->Color);
  }
  if (auto* toggle = _toggle.Get()) toggle->SetToggle(context->InitialValue, true);
}

UIViewToggle* UIViewToggle::Set(const std::string& text) {
  ExtensionRichTextLabel::SetText(_label.Get(), text);
  return this;
}
UIViewToggle* UIViewToggle::SetByKey(const std::string& key) {
  ExtensionRichTextLabel::SetTextByKey(_label.Get(), key);
  return this;
}
UIViewToggle* UIViewToggle::SetFormatByKey(const std::string& key, const std::vector<CompositeFormat::Arg>& args) {
  ExtensionRichTextLabel::SetTextFormatByKey(_label.Get(), key, args);
  return this;
}

}  // namespace UI::Common::PopupWindow
