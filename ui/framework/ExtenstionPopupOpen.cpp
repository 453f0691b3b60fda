/*
 * Fills a popup node the caller already has and runs it. The three forms differ in how the text
 * section gets its words: as given, by key, or by key as a format. In each, the section and the
 * button are added before Execute, and a null node is returned with nothing done.
 */
#include "ui/framework/ExtenstionPopupOpen.h"

#include "ui/framework/ContextPopupText.h"

namespace Shortcut::Popup {

UIPopupOpen* ExtenstionPopupOpen::PresetOneButtonInformation(UIPopupOpen* node, const std::string& text) {
  if (!node) return node;
  node->AddContens<UI::Common::PopupWindow::ContextPopupText>()->SetMiddleSize(text);
  node->AddButton(UIPopupOpen::ButtonType::Confirm);
  node->Execute();
  return node;
}

UIPopupOpen* ExtenstionPopupOpen::PresetOneButtonInformationByKey(UIPopupOpen* node, const std::string& key) {
  if (!node) return node;
  node->AddContens<UI::Common::PopupWindow::ContextPopupText>()->SetMiddleSizeByKey(key);
  node->AddButton(UIPopupOpen::ButtonType::Confirm);
  node->Execute();
  return node;
}

UIPopupOpen* ExtenstionPopupOpen::PresetOneButtonInformationFormatByKey(UIPopupOpen* node, const std::string& key) {
  if (!node) return node;
  node->AddContens<UI::Common::PopupWindow::ContextPopupText>()->SetFormatMiddleSizeByKey(key, {});
  node->AddButton(UIPopupOpen::ButtonType::Confirm);
  node->Execute();
  return node;
}

}  // namespace Shortcut::Popup
