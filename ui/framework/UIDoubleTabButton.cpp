#include "ui/framework/UIDoubleTabButton.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/PointerEventData.h"

void UIDoubleTabButton::OnPointerClick(engine::PointerEventData& eventData) { Click(eventData.clickTime); }

void UIDoubleTabButton::Click(float t) {
  if (DoubleClickTime > t - LastClickTime) {
    if (OnDBClickedButton) OnDBClickedButton();
    isSingleClicked = false;
    SingleClickTime = 0.0f;
    engine::Log::Debug("UI", "Double Click");
    return;
  }
  LastClickTime = t;
  isSingleClicked = true;
  SingleClickTime = 0.0f;
}

void UIDoubleTabButton::Update() {
  if (!isSingleClicked) return;
  SingleClickTime += engine::Time::deltaTime();
  if (SingleClickTime <= DoubleClickTime) return;
  if (OnClickedButton) OnClickedButton();
  isSingleClicked = false;
  LastClickTime = 0.0f;
  SingleClickTime = 0.0f;
  engine::Log::Debug("UI", "Single Click");
}
