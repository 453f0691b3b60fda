/*
 * Builds a two-button option row and switches it between its plain and chosen looks. The two
 * buttons lie on the same spot, so SelectButton shows one and hides the other, and SetValue writes
 * the same texts to both so that a switch needs no new text. Which button is active is the only
 * record of the choice: IsSelected reads it back from the scene.
 */
#include "features/enchant/succession/UISuccessionOption.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichTextLabel.h"
#include "ui/framework/UiParts.h"

UISuccessionOption* UISuccessionOption::BuildTemplate(engine::SceneObject& root, bool selectable) {
  auto* option = root.AddComponent<UISuccessionOption>();
  engine::Transform* t = root.transform();
  // The 320 width splits into a 5 margin, 200 for the name, 110 for the value and a 5 margin.
  // Measured from the row's centre, the name sits at 5 + (200 - 320) / 2 = -55 and spans -155 to
  // 45; the value sits at (320 - 110) / 2 - 5 = 100 and spans 45 to 155, so the two meet without
  // overlapping.
  const engine::Vector2 nameSize(200, kSize.y), valueSize(kSize.x - 210, kSize.y);
  const engine::Vector2 namePlace(5 + (nameSize.x - kSize.x) / 2, 0), valuePlace((kSize.x - valueSize.x) / 2 - 5, 0);
  option->normalButton = UiParts::Button(t, "normalButton", kSize, {0, 0});
  option->normalLabel = UiParts::RichLabel(option->normalButton->transform(), "label", nameSize, namePlace);
  option->normalNumber = UiParts::RichLabel(option->normalButton->transform(), "number", valueSize, valuePlace);
  option->selectButton = UiParts::Button(t, "selectButton", kSize, {0, 0});
  // The select button is made either way; its labels are what isSelectable tests, so leaving them
  // out is what marks the row as not selectable.
  if (selectable) {
    option->selectLabel = UiParts::RichLabel(option->selectButton->transform(), "label", nameSize, namePlace);
    option->selectNumber = UiParts::RichLabel(option->selectButton->transform(), "number", valueSize, valuePlace);
  }
  return option;
}

void UISuccessionOption::SetValue(const std::string& title, const std::string& value) {
  UiParts::SetText(normalLabel, title);
  UiParts::SetText(normalNumber, value);
  if (!isSelectable()) return;
  UiParts::SetText(selectLabel, title);
  UiParts::SetText(selectNumber, value);
}

void UISuccessionOption::SelectButton(bool selected) {
  if (!isSelectable()) return;
  UiParts::Show(selectButton, selected);
  UiParts::Show(normalButton, !selected);
}

void UISuccessionOption::HideButtons() {
  UiParts::Show(normalButton, false);
  UiParts::Show(selectButton, false);
}

void UISuccessionOption::SetInteractable(bool interactable) {
  // Both buttons get the flag, the hidden one too, so it still holds after SelectButton swaps
  // them.
  if (engine::Button* b = normalButton.Get()) b->SetInteractable(interactable);
  if (engine::Button* b = selectButton.Get()) b->SetInteractable(interactable);
}

bool UISuccessionOption::IsSelected() const {
  engine::Button* b = selectButton.Get();
  return b && b->sceneObject()->activeSelf();
}

bool UISuccessionOption::IsInteractable() const {
  // With both buttons hidden IsSelected is false, so the normal button answers.
  engine::Button* b = IsSelected() ? selectButton.Get() : normalButton.Get();
  return b && b->interactable();
}
