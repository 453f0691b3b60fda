/*
 * Gives a dropdown its click sound through an event trigger, and returns the dropdown it was
 * given, null included.
 */
#include "ui/framework/ExtensionDropdown.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/EventTrigger.h"
#include "services/PlatformFace.h"
#include "util/EngineEventExtensions.h"

namespace Core::UI {

engine::Dropdown* ExtensionDropdown::SetDropDownSound(engine::Dropdown* dropdown) {
  if (!dropdown) return dropdown;
  engine::SceneObject* object = dropdown->sceneObject();
  auto* trigger = object->GetComponentInChildren<engine::EventTrigger>(true);
  if (!trigger) trigger = object->AddComponent<engine::EventTrigger>();
  if (!trigger) return dropdown;
  // Clearing first keeps a repeated call from stacking a second sound, but it also drops entries
  // that other code put there.
  trigger->triggers.clear();
  trigger->Add(engine::EventTriggerType::PointerClick).Add([](engine::BaseEventData&) {
    EngineEventExtensions::Play(UISoundType::MenuSpread);
  });
  return dropdown;
}

}  // namespace Core::UI
