/*
 * Builds one comparison row and switches its parts. BuildTemplate finds or makes nothing on later
 * calls to the setters: they work on the references it stored, taking ready-made text and doing no
 * arithmetic. The marks are independent switches, so a row that is filled again needs HideMarks
 * before ShowUp or ShowDown.
 */
#include "features/enchant/enchant/UIEnchantAbility.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "ui/framework/UiParts.h"

UIEnchantAbility* UIEnchantAbility::BuildTemplate(engine::SceneObject& root, bool isSubAbility) {
  auto* row = root.AddComponent<UIEnchantAbility>();
  row->_textTitle = UiParts::RichLabel(root.transform(), "titleText");
  row->_textPreviousValue = UiParts::RichLabel(root.transform(), "prevText");
  row->_textNextValue = UiParts::RichLabel(root.transform(), "nextText");
  row->_textUpValue = UiParts::RichLabel(root.transform(), "upText");
  row->_textDownValue = UiParts::RichLabel(root.transform(), "downText");
  row->_objUpArrow = UiParts::Rect(root.transform(), "upArrow");
  row->_objDownArrow = UiParts::Rect(root.transform(), "downArrow");
  row->_objNewMark = UiParts::Rect(root.transform(), "newMark");
  row->_objNoneMark = UiParts::Rect(root.transform(), "noneMark");
  row->_objEffectEnchantInfoAbilityGlow = UiParts::Rect(root.transform(), "glow");
  row->_objArrowIcon = UiParts::Rect(root.transform(), "arrowMark");
  // Must be set before InitControl, which reads it once to decide on the arrow mark; changing it
  // later has no effect on the mark.
  row->isSubAbility = isSubAbility;
  row->InitControl();
  return row;
}

void UIEnchantAbility::InitControl() {
  if (isInit) return;
  isInit = true;
  _abilRoot = sceneObject();
  UiParts::Show(_objArrowIcon, isSubAbility);
}

void UIEnchantAbility::SetTexts(const std::string& title, const std::string& prev, const std::string& next) {
  UiParts::SetText(_textTitle, title);
  UiParts::SetText(_textPreviousValue, prev);
  UiParts::SetText(_textNextValue, next);
}

// ShowUp and ShowDown each turn on their own arrow and leave the other alone, so without this step
// a row that went up and then down would show both.
void UIEnchantAbility::HideMarks() {
  UiParts::Show(_objUpArrow, false);
  UiParts::Show(_objDownArrow, false);
  UiParts::Show(_objNewMark, false);
  UiParts::Show(_objNoneMark, false);
  UiParts::Show(_objEffectEnchantInfoAbilityGlow, false);
}

void UIEnchantAbility::ShowUp(const std::string& difference) {
  UiParts::SetText(_textUpValue, difference);
  UiParts::Show(_objUpArrow, true);
}

// The arrow carries the direction, so the difference comes without a sign: a fall from 3 to 2 is
// passed as "1".
void UIEnchantAbility::ShowDown(const std::string& difference) {
  UiParts::SetText(_textDownValue, difference);
  UiParts::Show(_objDownArrow, true);
}

void UIEnchantAbility::SetShown(bool shown) { UiParts::Show(_abilRoot, shown); }
