/*
 * Polls for the list child each frame and invokes the event when the answer differs from the last
 * one seen, so listeners get one call per change instead of one per frame.
 */
#include "ui/framework/DropdownEvent.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace UI::Util::EngineUI {

void DropdownEvent::Awake() {
  _dropdown = sceneObject()->GetComponent<engine::Dropdown>();
  if (!_dropdown) engine::Log::Error("DropdownEvent", "no dropdown found on {}", sceneObject()->name());
}

void DropdownEvent::Update() {
  engine::Dropdown* dropdown = _dropdown.Get();
  if (!dropdown) return;
  const bool open = dropdown->transform()->Find("Dropdown List") != nullptr;
  if (open == _isOpen) return;
  _isOpen = open;
  _onExpanded.Invoke(open);
}

}  // namespace UI::Util::EngineUI
