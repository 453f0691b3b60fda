/*
 * Holds the toggles of a group in registration order and keeps them exclusive. A toggle going on
 * calls NotifyToggleOn, which switches the others off through their own setters; those come back
 * to AnyTogglesOn to learn whether they may. The loops that switch toggles walk the copy that
 * toggles() returns, so listeners that register or unregister toggles do not disturb the
 * iteration.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

std::vector<Toggle*> ToggleGroup::toggles() const {
  std::vector<Toggle*> out;
  for (const Ref<Toggle>& t : toggles_)
    if (Toggle* p = t.Get()) out.push_back(p);
  return out;
}

void ToggleGroup::RegisterToggle(Toggle* toggle) {
  if (!toggle) return;
  for (const Ref<Toggle>& t : toggles_)
    if (t.Get() == toggle) return;
  toggles_.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
  std::erase_if(toggles_, [&](const Ref<Toggle>& t) { return !t || t.Get() == toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
  for (Toggle* t : toggles()) {
    if (t == toggle) continue;
    if (sendCallback) {
      t->SetIsOn(false);
    } else {
      t->SetIsOnWithoutNotify(false);
    }
  }
}

bool ToggleGroup::AnyTogglesOn() const {
  for (Toggle* t : toggles())
    if (t->isOn()) return true;
  return false;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (Toggle* t : toggles())
    if (t->isOn()) out.push_back(t);
  return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
  for (Toggle* t : toggles())
    if (t->isOn()) return t;
  return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
  const bool old = allowSwitchOff_;
  // Lifted for the loop, since Toggle::Set would otherwise turn the last toggle back on.
  // EnsureValidState then applies the restored rule.
  allowSwitchOff_ = true;
  for (Toggle* t : toggles()) {
    if (sendCallback) {
      t->SetIsOn(false);
    } else {
      t->SetIsOnWithoutNotify(false);
    }
  }
  allowSwitchOff_ = old;
  EnsureValidState();
}

void ToggleGroup::EnsureValidState() {
  const std::vector<Toggle*> list = toggles();
  if (!allowSwitchOff_ && !AnyTogglesOn() && !list.empty()) {
    list.front()->SetIsOn(true);
    NotifyToggleOn(list.front());
  }
  const std::vector<Toggle*> on = ActiveToggles();
  if (on.size() > 1) {
    // With the second and third of three toggles on, the second stays and the third goes off. The
    // one kept is still on meanwhile, so the group refuses none of these switch-offs.
    Toggle* first = on.front();
    for (Toggle* t : on)
      if (t != first) t->SetIsOn(false);
  }
}

}  // namespace engine
