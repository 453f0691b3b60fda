#include "features/enchant/result/UISuccessionAbility.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"

namespace {

engine::SceneObject* Child(engine::SceneObject& parent, const char* name) {
  return engine::SceneObject::CreateWith<engine::RectTransform>(name, parent.transform());
}

}  // namespace

UISuccessionAbility* UISuccessionAbility::BuildTemplate(engine::SceneObject& root) {
  auto* row = root.AddComponent<UISuccessionAbility>();
  row->root = &root;
  row->titleText = Child(root, "titleText")->AddComponent<engine::RichTextLabel>();
  row->curText = Child(root, "curText")->AddComponent<engine::RichTextLabel>();
  row->newMark = Child(root, "newMark");
  row->newEffect = Child(root, "newEffect");
  return row;
}

void UISuccessionAbility::SetTexts(const std::string& title, const std::string& value) {
  if (engine::RichTextLabel* l = titleText.Get()) l->SetText(title);
  if (engine::RichTextLabel* l = curText.Get()) l->SetText(value);
}

void UISuccessionAbility::SetNew(bool isNew) {
  if (engine::SceneObject* mark = newMark.Get()) mark->SetActive(isNew);
  if (engine::SceneObject* glow = newEffect.Get()) glow->SetActive(isNew);
}

void UISuccessionAbility::SetShown(bool shown) {
  if (engine::SceneObject* r = root.Get()) r->SetActive(shown);
}
