#include "features/enchant/enchant/UIEnchantAbility.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "ui/framework/UiParts.h"

UIEnchantAbility* UIEnchantAbility::BuildTemplate(engine::SceneObject& root, bool isSubAbility) {
  auto* row = root.AddComponent<UIEnchantAbility>();
  row->titleText = UiParts::RichLabel(root.transform(), "titleText");
  row->prevText = UiParts::RichLabel(root.transform(), "prevText");
  row->nextText = UiParts::RichLabel(root.transform(), "nextText");
  row->upText = UiParts::RichLabel(root.transform(), "upText");
  row->downText = UiParts::RichLabel(root.transform(), "downText");
  row->upArrow = UiParts::Rect(root.transform(), "upArrow");
  row->downArrow = UiParts::Rect(root.transform(), "downArrow");
  row->newMark = UiParts::Rect(root.transform(), "newMark");
  row->noneMark = UiParts::Rect(root.transform(), "noneMark");
  row->glow = UiParts::Rect(root.transform(), "glow");
  row->arrowMark = UiParts::Rect(root.transform(), "arrowMark");
  row->arrowMark->SetActive(isSubAbility);
  return row;
}

void UIEnchantAbility::SetTexts(const std::string& title, const std::string& prev, const std::string& next) {
  UiParts::SetText(titleText, title);
  UiParts::SetText(prevText, prev);
  UiParts::SetText(nextText, next);
}

void UIEnchantAbility::HideMarks() {
  UiParts::Show(upArrow, false);
  UiParts::Show(downArrow, false);
  UiParts::Show(newMark, false);
  UiParts::Show(noneMark, false);
  UiParts::Show(glow, false);
}

void UIEnchantAbility::ShowUp(const std::string& difference) {
  UiParts::SetText(upText, difference);
  UiParts::Show(upArrow, true);
}

void UIEnchantAbility::ShowDown(const std::string& difference) {
  UiParts::SetText(downText, difference);
  UiParts::Show(downArrow, true);
}

void UIEnchantAbility::SetShown(bool shown) { sceneObject()->SetActive(shown); }
