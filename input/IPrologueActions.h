#pragma once

#include <array>

#include "engine/input/InputAction.h"

// A receiver of the "Prologue" map's actions: one operation per action, in
// action order, each told of the action's started, performed and cancelled
// notices with the action's callback context.
class IPrologueActions {
 public:
  using Context = engine::InputAction::CallbackContext;
  using Operation = void (IPrologueActions::*)(const Context&);
  static constexpr std::size_t kActionCount = 5;

  virtual ~IPrologueActions() = default;
  virtual void OnPlayerMovement(const Context& context) = 0;
  virtual void OnCameraRotation(const Context& context) = 0;
  virtual void OnCameraZoom(const Context& context) = 0;
  virtual void OnSkip(const Context& context) = 0;
  virtual void OnEquipment(const Context& context) = 0;

  // The operations in the map's action order.
  static std::array<Operation, kActionCount> Operations() { return {&IPrologueActions::OnPlayerMovement, &IPrologueActions::OnCameraRotation, &IPrologueActions::OnCameraZoom, &IPrologueActions::OnSkip, &IPrologueActions::OnEquipment}; }
};
