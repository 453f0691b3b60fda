#include "ui/framework/UIDoubleClickTriger.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/PointerEventData.h"

void UIDoubleClickTriger::OnPointerClick(engine::PointerEventData& eventData) { Click(eventData.clickTime); }

void UIDoubleClickTriger::Click(float t) {
  if (DoubleClickTime > t - LastClickTime) {
    if (OnDBClickedButton) OnDBClickedButton();
    if (OnDBClickedButton_UserData) OnDBClickedButton_UserData(UserData);
    isSingleClicked = false;
    SingleClickTime = 0.0f;
    engine::Log::Debug("UI", "Double Click");
    return;
  }
  LastClickTime = t;
  isSingleClicked = true;
  SingleClickTime = 0.0f;
}

void UIDoubleClickTriger::Update() {
  if (!isSingleClicked) return;
  SingleClickTime += engine::Time::deltaTime();
  if (SingleClickTime <= DoubleClickTime) return;
  isSingleClicked = false;
  LastClickTime = 0.0f;
  SingleClickTime = 0.0f;
  engine::Log::Debug("UI", "Single Click");
}
