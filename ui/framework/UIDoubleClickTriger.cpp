/*
 * Hands click times and frame time to one timer and raises both callbacks on a double click.
 */
#include "ui/framework/UIDoubleClickTriger.h"

#include "engine/core/Time.h"
#include "engine/ui/PointerEventData.h"

void UIDoubleClickTriger::OnPointerClick(engine::PointerEventData& eventData) { Click(eventData.clickTime); }

void UIDoubleClickTriger::Click(float t) {
  if (timer_.Click(t, DoubleClickTime)) {
    if (OnDBClickedButton) OnDBClickedButton();
    if (OnDBClickedButton_UserData) OnDBClickedButton_UserData(UserData);
  }
}

// The result goes unused, as there is no single-click callback.
void UIDoubleClickTriger::Update() { timer_.Tick(engine::Time::deltaTime(), DoubleClickTime); }
