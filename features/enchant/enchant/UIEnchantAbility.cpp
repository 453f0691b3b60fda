#include "features/enchant/enchant/UIEnchantAbility.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"

namespace {

engine::SceneObject* Child(engine::SceneObject& root, const char* name) {
  return engine::SceneObject::CreateWith<engine::RectTransform>(name, root.transform());
}

engine::RichTextLabel* UIEnchantAbilityLabel(engine::SceneObject& root, const char* name) {
  return Child(root, name)->AddComponent<engine::RichTextLabel>();
}

void UIEnchantAbilityShow(const engine::Ref<engine::SceneObject>& part, bool shown) {
  if (engine::SceneObject* object = part.Get()) object->SetActive(shown);
}

void UIEnchantAbilityWrite(const engine::Ref<engine::RichTextLabel>& label, const std::string& text) {
  if (engine::RichTextLabel* l = label.Get()) l->SetText(text);
}

}  // namespace

UIEnchantAbility* UIEnchantAbility::BuildTemplate(engine::SceneObject& root, bool isSubAbility) {
  auto* row = root.AddComponent<UIEnchantAbility>();
  row->titleText = UIEnchantAbilityLabel(root, "titleText");
  row->prevText = UIEnchantAbilityLabel(root, "prevText");
  row->nextText = UIEnchantAbilityLabel(root, "nextText");
  row->upText = UIEnchantAbilityLabel(root, "upText");
  row->downText = UIEnchantAbilityLabel(root, "downText");
  row->upArrow = Child(root, "upArrow");
  row->downArrow = Child(root, "downArrow");
  row->newMark = Child(root, "newMark");
  row->noneMark = Child(root, "noneMark");
  row->glow = Child(root, "glow");
  row->arrowMark = Child(root, "arrowMark");
  row->arrowMark->SetActive(isSubAbility);
  return row;
}

void UIEnchantAbility::SetTexts(const std::string& title, const std::string& prev, const std::string& next) {
  UIEnchantAbilityWrite(titleText, title);
  UIEnchantAbilityWrite(prevText, prev);
  UIEnchantAbilityWrite(nextText, next);
}

void UIEnchantAbility::HideMarks() {
  UIEnchantAbilityShow(upArrow, false);
  UIEnchantAbilityShow(downArrow, false);
  UIEnchantAbilityShow(newMark, false);
  UIEnchantAbilityShow(noneMark, false);
  UIEnchantAbilityShow(glow, false);
}

void UIEnchantAbility::ShowUp(const std::string& difference) {
  UIEnchantAbilityWrite(upText, difference);
  UIEnchantAbilityShow(upArrow, true);
}

void UIEnchantAbility::ShowDown(const std::string& difference) {
  UIEnchantAbilityWrite(downText, difference);
  UIEnchantAbilityShow(downArrow, true);
}

void UIEnchantAbility::SetShown(bool shown) { sceneObject()->SetActive(shown); }
