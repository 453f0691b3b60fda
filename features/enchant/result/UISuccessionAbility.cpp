/*
 * Binds the parts of an option row by their names in the template and fills them on request; a
 * setter skips a part whose reference is empty.
 */
#include "features/enchant/result/UISuccessionAbility.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "ui/framework/UiParts.h"

namespace {

}  // namespace

UISuccessionAbility* UISuccessionAbility::BuildTemplate(engine::SceneObject& root) {
  auto* row = root.AddComponent<UISuccessionAbility>();
  // The row's own object is its root, so hiding it takes the texts, mark and glow along.
  row->root = &root;
  row->titleText = UiParts::RichLabel(root.transform(), "titleText");
  row->curText = UiParts::RichLabel(root.transform(), "curText");
  row->newMark = UiParts::Rect(root.transform(), "newMark");
  row->newEffect = UiParts::Rect(root.transform(), "newEffect");
  return row;
}

void UISuccessionAbility::SetTexts(const std::string& title, const std::string& value) {
  if (engine::RichTextLabel* l = titleText.Get()) l->SetText(title);
  if (engine::RichTextLabel* l = curText.Get()) l->SetText(value);
}

// Active states persist, so a row used again needs an explicit false to lose its mark.
void UISuccessionAbility::SetNew(bool isNew) {
  if (engine::SceneObject* mark = newMark.Get()) mark->SetActive(isNew);
  if (engine::SceneObject* glow = newEffect.Get()) glow->SetActive(isNew);
}

void UISuccessionAbility::SetShown(bool shown) {
  if (engine::SceneObject* r = root.Get()) r->SetActive(shown);
}
