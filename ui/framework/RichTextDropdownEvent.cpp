/*
 * Polls the dropdown on its own object once a frame and invokes the event with the new state when
 * it differs from the last one seen.
 */
#include "ui/framework/RichTextDropdownEvent.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace UI::Util::RichText {

void RichTextDropdownEvent::Start() {
  _dropdown = sceneObject()->GetComponent<engine::RichTextDropdown>();
  if (!_dropdown) {
    engine::Log::Error("RichTextDropdownEvent", "no rich-text dropdown found on {}", sceneObject()->name());
    return;
  }
  _previousIsOpen = _dropdown->isExpanded();
}

void RichTextDropdownEvent::Update() {
  engine::RichTextDropdown* dropdown = _dropdown.Get();
  if (!dropdown || dropdown->isExpanded() == _previousIsOpen) return;
  // Stored before invoking, so each change is reported once.
  _previousIsOpen = dropdown->isExpanded();
  _onExpanded.Invoke(_previousIsOpen);
}

}  // namespace UI::Util::RichText
