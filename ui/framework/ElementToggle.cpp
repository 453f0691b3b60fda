/*
 * Holds an on/off state and mirrors it on two objects. Clicks and submits go through Press to
 * SetToggle, which code may also call directly.
 */
#include "ui/framework/ElementToggle.h"

#include "engine/ui/PointerEventData.h"

namespace Core::UI::View::Element {

ElementToggle* ElementToggle::SetToggle(bool state, bool raise) {
  // Only raised changes add to the count, but once the limit is reached silent ones are refused
  // too.
  if (maxChangeCount > 0 && changeCount >= maxChangeCount) return this;
  if (state == _isToggle) return this;
  _isToggle = state;
  RefreshOnOff();
  if (raise) {
    // Counted before the event, so a listener that calls SetToggle meets the updated count.
    ++changeCount;
    OnToggleChange.Invoke(state);
  }
  return this;
}

ElementToggle* ElementToggle::ExecuteOnToggleChange() {
  OnToggleChange.Invoke(_isToggle);
  return this;
}

void ElementToggle::RefreshOnOff() {
  if (engine::SceneObject* o = on.Get(); o && o->activeSelf() != _isToggle) o->SetActive(_isToggle);
  if (engine::SceneObject* o = off.Get(); o && o->activeSelf() == _isToggle) o->SetActive(!_isToggle);
}

void ElementToggle::OnEnable() { RefreshOnOff(); }

void ElementToggle::Press() {
  if (!IsActive() || !Interactable) return;
  const bool before = _isToggle;
  SetToggle(!before, true);
  // Reports the state the press asked for, even if SetToggle refused it or a listener has changed
  // it since.
  OnToggleClick.Invoke(!before);
}

void ElementToggle::OnPointerClick(engine::PointerEventData& eventData) {
  if (eventData.button == engine::PointerEventData::InputButton::Left) Press();
}

void ElementToggle::OnSubmit(engine::BaseEventData&) { Press(); }

}  // namespace Core::UI::View::Element
