#include "ui/framework/UIViewTextField.h"

namespace UI::Common::PopupWindow {

void UIViewTextField::Awake() {
  if (engine::InputField* field = _inputField.Get()) {
    field->onValueChanged.Add([self = engine::Ref<UIViewTextField>(this)](const std::string& text) {
      if (self) self->OnChanged(text);
    });
  }
}

void UIViewTextField::OnSetContext(const std::shared_ptr<ContextPopupTextField>& context) {
  _request = context;
  if (!context) return;
  if (engine::InputField* field = _inputField.Get()) {
    field->SetText(std::string());
    if (context->LimitedLength > 0) field->SetCharacterLimit(context->LimitedLength);
  }
  if (engine::RichTextLabel* placeholder = _placeholder.Get()) placeholder->SetText(context->DefaultText);
}

void UIViewTextField::OnChanged(const std::string& text) {
  engine::InputField* field = _inputField.Get();
  if (!field || !_request || !_request->OnInputText) return;
  const std::string result = _request->OnInputText(text);
  if (!result.empty() || result != text) field->SetTextWithoutNotify(result);
}

}  // namespace UI::Common::PopupWindow
