/*
 * Lays out five count buttons around a label and passes each press to a callback set by the owner.
 * One binding table pairs every button with its callback, and building, wiring and enabling all
 * walk it. The widget does no counting itself: the owner works out the new number and gives it
 * back through SetCount.
 */
#include "features/enchant/fusion/UIFusionCountController.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/framework/UiParts.h"

// The order must match the names, captions and positions in BuildTemplate, which fills these
// members by the same index. A row moved here alone would put a caption on the wrong action.
const UIFusionCountController::Binding UIFusionCountController::kBindings[5] = {
    {&UIFusionCountController::_fusionCountMinBtn, &UIFusionCountController::OnCountMinBtn},
    {&UIFusionCountController::_fusionCountMinusBtn, &UIFusionCountController::OnCountMinusBtn},
    {&UIFusionCountController::_fusionCountPlusBtn, &UIFusionCountController::OnCountPlusBtn},
    {&UIFusionCountController::_fusionCountPlusTenBtn, &UIFusionCountController::OnCountPlusTenBtn},
    {&UIFusionCountController::_fusionCountMaxBtn, &UIFusionCountController::OnCountMaxBtn},
};

UIFusionCountController* UIFusionCountController::BuildTemplate(engine::SceneObject& root) {
  auto* widget = root.AddComponent<UIFusionCountController>();
  static constexpr const char* kNames[5] = {"MinButton", "MinusButton", "PlusButton", "PlusTenButton", "MaxButton"};
  static constexpr const char* kCaptions[5] = {"MIN", "-", "+", "+10", "MAX"};
  // In a row: the two that lower the count, the count, the three that raise it.
  static constexpr float kX[5] = {-168, -112, 56, 112, 168};
  for (int i = 0; i < 5; ++i) {
    engine::SceneObject* object =
        engine::RectLayout::At({0.5f, 0.5f}, {kX[i], 0}, {48, 48}).Place(UiParts::Rect(root.transform(), kNames[i]));
    object->AddComponent<engine::Image>()->SetColor({0.22f, 0.3f, 0.44f, 1.0f});
    UiParts::WithoutTouches(engine::RectLayout::Fill().Place(UiParts::Label(object->transform(), "Text")))
        ->SetText(kCaptions[i]);
    widget->*(kBindings[i].button) = object->AddComponent<engine::Button>();
  }
  widget->_fusionCountText = UiParts::WithoutTouches(
      engine::RectLayout::At({0.5f, 0.5f}, {-28, 0}, {100, 48}).Place(UiParts::MarkupLabel(root.transform(), "CountText")));
  return widget;
}

void UIFusionCountController::Start() {
  engine::Ref<UIFusionCountController> self(this);
  for (const Binding& binding : kBindings) {
    engine::Button* button = (this->*(binding.button)).Get();
    if (!button) continue;
    // Only the member pointer is kept, and the callback is looked up at each press. The owner can
    // therefore set or replace callbacks after Start, and an unset one is skipped.
    const auto action = binding.action;
    button->onClick.Add([self, action] {
      UIFusionCountController* widget = self.Get();
      if (widget && widget->*action) (widget->*action)();
    });
  }
}

// Takes the number as it is, with no limits, so the caller keeps it in range. The value is stored
// before the callback, so a handler that reads Count() gets the new one; the label is written
// afterwards.
void UIFusionCountController::SetCount(int count) {
  _count = count;
  if (OnCountChanged) OnCountChanged(count);
  if (engine::Text* text = _fusionCountText.Get()) text->SetText(std::to_string(count));
}

// Sets all five alike and so overrides earlier single settings of minus or plus; make those calls
// after this one.
void UIFusionCountController::SetActiveInteractionButtons(bool value) {
  for (const Binding& binding : kBindings) {
    if (engine::Button* button = (this->*(binding.button)).Get()) button->SetInteractable(value);
  }
}

void UIFusionCountController::SetInteractionMinusBtn(bool value) {
  if (engine::Button* button = _fusionCountMinusBtn.Get()) button->SetInteractable(value);
}

void UIFusionCountController::SetInteractionPlusBtn(bool value) {
  if (engine::Button* button = _fusionCountPlusBtn.Get()) button->SetInteractable(value);
}
