/*
 * Fills a popup's text section from a request or through setters that can be chained. A request
 * sets text, size and colour, while the setters pass on only a text or a key. Both routes write to
 * the one label that BuildTemplate adds to the root and stores in _label.
 */
#include "ui/framework/UIViewText.h"

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/ExtensionRichTextLabel.h"

namespace UI::Common::PopupWindow {

void UIViewText::OnSetContext(const std::shared_ptr<ContextPopupText>& context) {
  engine::RichTextLabel* label = _label.Get();
  if (!label || !context) return;
  label->SetText(context->Text);
  // A Size of 0 means that none was chosen: 0 gives kMiddleSize, 30 gives 30.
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

void UIViewText::BuildTemplate(engine::SceneObject& root) {
  const bool wasActive = root.activeSelf();
  // The root stays inactive until _label is set, then gets back the state it came with, so a root
  // that came inactive is left inactive.
  root.SetActive(false);
  engine::RectTransform::Of(&root)->SetSizeDelta({1100, 60});
  auto* view = root.AddComponent<UIViewText>();
  auto* label = root.AddComponent<engine::RichTextLabel>();
  label->SetAlignment(engine::TextAnchor::MiddleCenter);
  label->SetEnableWordWrapping(true);
  label->SetRaycastTarget(false);
  // The section grows with its text.
  root.AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
  view->_label = label;
  root.SetActive(wasActive);
}

}  // namespace UI::Common::PopupWindow
