#include "features/enchant/enchant/UIEnchantAbility.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"

namespace {

engine::SceneObject* Child(engine::SceneObject& root, const char* name) {
  return engine::SceneObject::CreateWith<engine::RectTransform>(name, root.transform());
}

engine::RichTextLabel* Label(engine::SceneObject& root, const char* name) {
  return Child(root, name)->AddComponent<engine::RichTextLabel>();
}

void Show(const engine::Ref<engine::SceneObject>& part, bool shown) {
  if (engine::SceneObject* object = part.Get()) object->SetActive(shown);
}

void Write(const engine::Ref<engine::RichTextLabel>& label, const std::string& text) {
  if (engine::RichTextLabel* l = label.Get()) l->SetText(text);
}

}  // namespace

UIEnchantAbility* UIEnchantAbility::BuildTemplate(engine::SceneObject& root, bool isSubAbility) {
  auto* row = root.AddComponent<UIEnchantAbility>();
  row->titleText = Label(root, "titleText");
  row->prevText = Label(root, "prevText");
  row->nextText = Label(root, "nextText");
  row->upText = Label(root, "upText");
  row->downText = Label(root, "downText");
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
  Write(titleText, title);
  Write(prevText, prev);
  Write(nextText, next);
}

void UIEnchantAbility::HideMarks() {
  Show(upArrow, false);
  Show(downArrow, false);
  Show(newMark, false);
  Show(noneMark, false);
  Show(glow, false);
}

void UIEnchantAbility::ShowUp(const std::string& difference) {
  Write(upText, difference);
  Show(upArrow, true);
}

void UIEnchantAbility::ShowDown(const std::string& difference) {
  Write(downText, difference);
  Show(downArrow, true);
}

void UIEnchantAbility::SetShown(bool shown) { sceneObject()->SetActive(shown); }
