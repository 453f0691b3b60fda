#include "features/enchant/succession/UISuccessionOption.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichTextLabel.h"
#include "features/enchant/enchant/EnchantUIParts.h"

using UI = EnchantUIParts;

UISuccessionOption* UISuccessionOption::BuildTemplate(engine::SceneObject& root, bool selectable) {
  auto* option = root.AddComponent<UISuccessionOption>();
  engine::Transform* t = root.transform();
  option->normalButton = UI::ButtonPart(t, "normalButton");
  option->normalLabel = UI::Label(option->normalButton->transform(), "label");
  option->normalNumber = UI::Label(option->normalButton->transform(), "number");
  option->selectButton = UI::ButtonPart(t, "selectButton");
  if (selectable) {
    option->selectLabel = UI::Label(option->selectButton->transform(), "label");
    option->selectNumber = UI::Label(option->selectButton->transform(), "number");
  }
  return option;
}

void UISuccessionOption::SetValue(const std::string& title, const std::string& value) {
  UI::Write(normalLabel, title);
  UI::Write(normalNumber, value);
  if (!isSelectable()) return;
  UI::Write(selectLabel, title);
  UI::Write(selectNumber, value);
}

void UISuccessionOption::SelectButton(bool selected) {
  if (!isSelectable()) return;
  UI::Show(selectButton, selected);
  UI::Show(normalButton, !selected);
}

void UISuccessionOption::HideButtons() {
  UI::Show(normalButton, false);
  UI::Show(selectButton, false);
}

void UISuccessionOption::SetInteractable(bool interactable) {
  if (engine::Button* b = normalButton.Get()) b->SetInteractable(interactable);
  if (engine::Button* b = selectButton.Get()) b->SetInteractable(interactable);
}

bool UISuccessionOption::IsSelected() const {
  engine::Button* b = selectButton.Get();
  return b && b->sceneObject()->activeSelf();
}

bool UISuccessionOption::IsInteractable() const {
  engine::Button* b = IsSelected() ? selectButton.Get() : normalButton.Get();
  return b && b->interactable();
}
