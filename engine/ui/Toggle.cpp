/*
 * Keeps an on/off state, fades the check mark to match it and works with the group to keep one
 * toggle on. Clicks, submits and the public setters all end in Set, which settles the state with
 * the group before it plays the fade and raises the event. Enabling registers the toggle with its
 * group and disabling removes it, so a disabled toggle keeps its state but no longer counts there.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::SetIsOn(bool value) { Set(value, true); }

void Toggle::SetIsOnWithoutNotify(bool value) { Set(value, false); }

void Toggle::Set(bool value, bool sendCallback) {
  if (isOn_ == value) return;
  isOn_ = value;
  ToggleGroup* g = group_.Get();
  if (g && g->IsActive() && IsActive()) {
    // A switch-off that the group refuses ends up on again, and the event then carries true. isOn_
    // is already set when NotifyToggleOn runs, so the others, switching off in turn, find one
    // toggle on and are not refused.
    if (isOn_ || (!g->AnyTogglesOn() && !g->allowSwitchOff())) {
      isOn_ = true;
      g->NotifyToggleOn(this, sendCallback);
    }
  }
  PlayEffect(toggleTransition_ == ToggleTransition::None);
  if (sendCallback) onValueChanged.Invoke(isOn_);
}

void Toggle::PlayEffect(bool instant) {
  if (Graphic* g = graphic_.Get()) g->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f, instant ? 0.0f : 0.1f, true);
}

void Toggle::SetGraphic(Graphic* graphic) {
  graphic_ = graphic;
  PlayEffect(true);
}

void Toggle::SetGroup(ToggleGroup* group) { AttachToGroup(group, true); }

void Toggle::AttachToGroup(ToggleGroup* group, bool notify) {
  if (ToggleGroup* old = group_.Get(); old && old != group) old->UnregisterToggle(this);
  group_ = group;
  if (group && IsActive()) {
    // Registration comes before the notification: in a group that must keep one on, the old toggle
    // going off would otherwise find none on and turn itself back on.
    group->RegisterToggle(this);
    if (notify && isOn_) group->NotifyToggleOn(this, true);
  }
}

void Toggle::InternalToggle() {
  if (!IsActive() || !IsInteractable()) return;
  SetIsOn(!isOn_);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  InternalToggle();
}

void Toggle::OnSubmit(BaseEventData&) { InternalToggle(); }

void Toggle::OnEnable() {
  Selectable::OnEnable();
  if (ToggleGroup* g = group_.Get()) {
    g->RegisterToggle(this);
    if (isOn_) g->NotifyToggleOn(this, true);
  }
  PlayEffect(true);
}

void Toggle::OnDisable() {
  if (ToggleGroup* g = group_.Get()) g->UnregisterToggle(this);
  Selectable::OnDisable();
}

void Toggle::Start() {
  if (ToggleGroup* g = group_.Get()) g->EnsureValidState();
  PlayEffect(true);
}

}  // namespace engine
