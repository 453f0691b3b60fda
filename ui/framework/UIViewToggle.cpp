/*
 * Runs a popup's labelled toggle. Awake hooks the toggle once, and each change is passed to the
 * OnToggle of the request in _request. OnSetContext swaps the request and shows its text and
 * initial value, while the chained setters touch only the label.
 */
#include "ui/framework/UIViewToggle.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/ExtensionRichTextLabel.h"
#include "ui/framework/ExtensionsElementToggle.h"
#include "ui/framework/UiParts.h"

namespace UI::Common::PopupWindow {

void UIViewToggle::Awake() {
  // The handler looks up _request when the toggle changes instead of capturing it here, so a view
  // given another request reports to that one. Without a request or an OnToggle the change goes
  // nowhere.
  Core::UI::ExtensionsElementToggle::AddOnChange(_toggle.Get(), [self = engine::Ref<UIViewToggle>(this)](bool on) {
    UIViewToggle* view = self.Get();
    if (view && view->_request && view->_request->OnToggle) view->_request->OnToggle(on);
  });
}

void UIViewToggle::OnSetContext(const std::shared_ptr<ContextPopupToggle>& context) {
  // A null context still replaces the old request, which stops further reports to it, but leaves
  // the label and toggle as they were.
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

void UIViewToggle::BuildTemplate(engine::SceneObject& root) {
  const bool wasActive = root.activeSelf();
  // Inactive until _toggle and _label are set, because Awake subscribes through _toggle.
  root.SetActive(false);
  engine::RectTransform::Of(&root)->SetSizeDelta({1100, 60});
  auto* view = root.AddComponent<UIViewToggle>();
  // The box takes the touches; its check shows the state.
  engine::Image* box = UiParts::Image(root.transform(), "Toggle", {48, 48}, {-380, 0});
  auto* toggle = box->sceneObject()->AddComponent<Core::UI::View::Element::ElementToggle>();
  toggle->on = UiParts::WithoutTouches(UiParts::Image(box->transform(), "On", {32, 32}))->sceneObject();
  // An empty rect: the off state draws nothing inside the box.
  toggle->off = UiParts::Rect(box->transform(), "Off", {32, 32});
  view->_toggle = toggle;
  // With centred anchors and pivots the box spans -404 to -356 and the label -330 to 390, which
  // leaves a gap of 26.
  engine::RichTextLabel* label = UiParts::RichLabel(root.transform(), "Label", {720, 60}, {30, 0});
  label->SetAlignment(engine::TextAnchor::MiddleLeft);
  view->_label = UiParts::WithoutTouches(label);
  root.SetActive(wasActive);
}

}  // namespace UI::Common::PopupWindow
