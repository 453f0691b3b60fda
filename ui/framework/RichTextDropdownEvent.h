/*
 * Turns the open state of a dropdown into an event to subscribe to, passing true on expanding and
 * false on collapsing.
 */
#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/RichTextDropdown.h"

namespace UI::Util::RichText {

// Reports when the rich-text dropdown beside it expands or collapses.
class RichTextDropdownEvent : public engine::Behaviour {
 public:
  // Keep the token: RemoveOnExpanded needs it.
  engine::EventToken AddOnExpanded(std::function<void(bool)> callback) { return _onExpanded.Add(std::move(callback)); }
  void RemoveOnExpanded(engine::EventToken token) { _onExpanded.Remove(token); }
  void ClearOnExpanded() { _onExpanded.Clear(); }

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::Ref<engine::RichTextDropdown> _dropdown;
  // Start overwrites this, so a dropdown already open then is not reported.
  bool _previousIsOpen = false;
  engine::Event<bool> _onExpanded;
};

}  // namespace UI::Util::RichText
