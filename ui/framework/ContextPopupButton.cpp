/*
 * Fills in one button request through setters that each return the object, so calls chain. The
 * ByKey setters turn their key into finished text before storing it. The request does not know its
 * view: a refresh travels through the OnRefreshInteractable hook that the view installs.
 */
#include "ui/framework/ContextPopupButton.h"

#include "ui/framework/ExtensionRichTextLabel.h"
#include "ui/framework/UIPopupButton.h"

namespace UI::Common::PopupWindow {

ContextPopupButton::ContextPopupButton() = default;

ContextPopupButton* ContextPopupButton::SetType(UIPopupButtonType type) {
  ButtonType = type;
  return this;
}
ContextPopupButton* ContextPopupButton::SetText(std::string text) {
  NameText = std::move(text);
  return this;
}
// The key is looked up once, at this call; NameText keeps the resulting string and not the key. It
// shares that field with SetText and SetTextFormatByKey, so the last of the three calls wins.
ContextPopupButton* ContextPopupButton::SetTextByKey(const std::string& key) {
  NameText = ExtensionRichTextLabel::Localised(key);
  return this;
}
ContextPopupButton* ContextPopupButton::SetTextFormatByKey(const std::string& key,
                                                           const std::vector<CompositeFormat::Arg>& args) {
  NameText = ExtensionRichTextLabel::FormatByKey(key, args);
  return this;
}
ContextPopupButton* ContextPopupButton::SetOnClick(std::function<void()> onClick) {
  OnClick = std::move(onClick);
  return this;
}
ContextPopupButton* ContextPopupButton::SetOnInteractable(std::function<bool()> onInteractable) {
  OnInteractable = std::move(onInteractable);
  return this;
}
// Writes all four cost fields together, so a second call replaces the first cost instead of adding
// another. With the defaults, SetUseItem(7, 3) also resets the colour to (0, 0, 0, 0) and the
// forced count to false.
ContextPopupButton* ContextPopupButton::SetUseItem(std::int32_t itemKey, std::int64_t needCount, engine::Color countColor,
                                                   bool forceShowCount) {
  ItemKey = itemKey;
  NeedItemCount = needCount;
  NeedItemCountColor = countColor;
  IsForceShowCount = forceShowCount;
  return this;
}
ContextPopupButton* ContextPopupButton::SetClickSound(std::string soundPath) {
  SoundPath = std::move(soundPath);
  return this;
}
ContextPopupButton* ContextPopupButton::SetParentClose(bool parentClose) {
  ParentClose = parentClose;
  return this;
}
ContextPopupButton* ContextPopupButton::SetIndex(std::int32_t index) {
  Index = index;
  return this;
}
void ContextPopupButton::RefreshInteractable() {
  // Calling an empty std::function throws, so the hook is tested first; a refresh before the view
  // has installed it does nothing.
  if (OnRefreshInteractable) OnRefreshInteractable();
}

}  // namespace UI::Common::PopupWindow
