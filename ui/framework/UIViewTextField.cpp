/*
 * Runs a popup's text entry. Awake subscribes to the input field once, and each edit then goes
 * through OnChanged to the filter of the request held in _request. OnSetContext swaps that
 * request, so the same subscription serves whichever request is current.
 */
#include "ui/framework/UIViewTextField.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/UiParts.h"

namespace UI::Common::PopupWindow {

void UIViewTextField::Awake() {
  if (engine::InputField* field = _inputField.Get()) {
    // The callback holds a Ref and checks it on each call, so an edit reported after the view is
    // gone is ignored.
    field->onValueChanged.Add([self = engine::Ref<UIViewTextField>(this)](const std::string& text) {
      if (self) self->OnChanged(text);
    });
  }
}

void UIViewTextField::OnSetContext(const std::shared_ptr<ContextPopupTextField>& context) {
  // Stored before the field is emptied, so a change reported by SetText reaches the new request's
  // filter and not the previous one's.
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
  // Written without notifying, or the write would call OnChanged again. A filter that turns "ab1"
  // into "ab" leaves "ab"; one that returns nothing clears the field. Only empty in, empty out
  // skips the write.
  if (!result.empty() || result != text) field->SetTextWithoutNotify(result);
}

void UIViewTextField::BuildTemplate(engine::SceneObject& root) {
  const bool wasActive = root.activeSelf();
  // Awake subscribes through _inputField, so the root stays inactive until that is set.
  root.SetActive(false);
  engine::RectTransform::Of(&root)->SetSizeDelta({900, 80});
  auto* view = root.AddComponent<UIViewTextField>();
  engine::SceneObject* box = UiParts::Panel(root.transform(), "InputField", {900, 80}, {0, 0},
                                            engine::Color(1, 1, 1, 0.12f))->sceneObject();
  auto* field = box->AddComponent<engine::InputField>();
  engine::Text* text = UiParts::Label(box->transform(), "Text", {860, 80});
  text->SetAlignment(engine::TextAnchor::MiddleLeft);
  field->SetTextComponent(UiParts::WithoutTouches(text));
  engine::RichTextLabel* placeholder = UiParts::RichLabel(box->transform(), "Placeholder", {860, 80}, {0, 0});
  placeholder->SetAlignment(engine::TextAnchor::MiddleLeft);
  placeholder->SetColor(engine::Color(0.6f, 0.6f, 0.6f, 1));
  field->SetPlaceholder(UiParts::WithoutTouches(placeholder));
  view->_inputField = field;
  view->_placeholder = placeholder;
  root.SetActive(wasActive);
}

}  // namespace UI::Common::PopupWindow
