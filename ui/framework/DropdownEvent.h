#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Dropdown.h"

namespace UI::Util::EngineUI {

// Reports when the list of the dropdown beside it opens or closes (the list
// is open while the dropdown has a child named "Dropdown List").
class DropdownEvent : public engine::Behaviour {
 public:
  engine::EventToken AddOnExpanded(std::function<void(bool)> callback) { return _onExpanded.Add(std::move(callback)); }
  void RemoveOnExpanded(engine::EventToken token) { _onExpanded.Remove(token); }
  void ClearOnExpanded() { _onExpanded.Clear(); }
  bool IsOpen() const { return _isOpen; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  engine::Ref<engine::Dropdown> _dropdown;
  bool _isOpen = false;
  engine::Event<bool> _onExpanded;
};

}  // namespace UI::Util::EngineUI
