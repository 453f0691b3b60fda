/*
 * Asks one timer two questions: a click may complete a double click, and a frame's tick may settle
 * a lone click as single.
 */
#include "ui/framework/UIDoubleTabButton.h"

#include "engine/core/Time.h"
#include "engine/ui/PointerEventData.h"

void UIDoubleTabButton::OnPointerClick(engine::PointerEventData& eventData) { Click(eventData.clickTime); }

void UIDoubleTabButton::Click(float t) {
  if (timer_.Click(t, DoubleClickTime) && OnDBClickedButton) OnDBClickedButton();
}

void UIDoubleTabButton::Update() {
  if (timer_.Tick(engine::Time::deltaTime(), DoubleClickTime) && OnClickedButton) OnClickedButton();
}
