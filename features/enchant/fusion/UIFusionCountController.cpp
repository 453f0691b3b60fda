#include "features/enchant/fusion/UIFusionCountController.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

UIFusionCountController* UIFusionCountController::BuildTemplate(engine::SceneObject& root) {
  auto* widget = root.AddComponent<UIFusionCountController>();
  static constexpr const char* kNames[kButtonCount] = {"MinButton", "MinusButton", "PlusButton", "PlusTenButton",
                                                       "MaxButton"};
  for (int i = 0; i < kButtonCount; ++i) {
    engine::SceneObject* object = engine::SceneObject::CreateWith<engine::RectTransform>(kNames[i], root.transform());
    object->AddComponent<engine::Image>();
    widget->_buttons[i] = object->AddComponent<engine::Button>();
  }
  widget->_fusionCountText =
      engine::SceneObject::CreateWith<engine::RectTransform>("CountText", root.transform())->AddComponent<engine::Text>();
  return widget;
}

void UIFusionCountController::Start() {
  engine::Ref<UIFusionCountController> self(this);
  for (int i = 0; i < kButtonCount; ++i) {
    if (engine::Button* button = _buttons[i].Get()) {
      button->onClick.Add([self, i] {
        UIFusionCountController* widget = self.Get();
        if (widget && widget->OnCountButton[i]) widget->OnCountButton[i]();
      });
    }
  }
}

void UIFusionCountController::SetCount(int count) {
  _count = count;
  if (OnCountChanged) OnCountChanged(count);
  if (engine::Text* text = _fusionCountText.Get()) text->SetText(std::to_string(count));
}

void UIFusionCountController::SetActiveInteractionButtons(bool value) {
  for (auto& ref : _buttons) {
    if (engine::Button* button = ref.Get()) button->SetInteractable(value);
  }
}

void UIFusionCountController::SetInteractionMinusBtn(bool value) {
  if (engine::Button* button = ButtonAt(Minus)) button->SetInteractable(value);
}

void UIFusionCountController::SetInteractionPlusBtn(bool value) {
  if (engine::Button* button = ButtonAt(Plus)) button->SetInteractable(value);
}

engine::Button* UIFusionCountController::ButtonAt(int index) const {
  return index >= 0 && index < kButtonCount ? _buttons[index].Get() : nullptr;
}
