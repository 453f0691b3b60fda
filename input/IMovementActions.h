#pragma once

#include <array>

#include "engine/input/InputAction.h"

// A receiver of the "Movement" map's actions: one operation per action, in
// action order, each told of the action's started, performed and cancelled
// notices with the action's callback context.
class IMovementActions {
 public:
  using Context = engine::InputAction::CallbackContext;
  using Operation = void (IMovementActions::*)(const Context&);
  static constexpr std::size_t kActionCount = 4;

  virtual ~IMovementActions() = default;
  virtual void OnPlayerMovement(const Context& context) = 0;
  virtual void OnPlayerHopping(const Context& context) = 0;
  virtual void OnCameraRotation(const Context& context) = 0;
  virtual void OnCameraZoom(const Context& context) = 0;

  // The operations in the map's action order.
  static std::array<Operation, kActionCount> Operations() { return {&IMovementActions::OnPlayerMovement, &IMovementActions::OnPlayerHopping, &IMovementActions::OnCameraRotation, &IMovementActions::OnCameraZoom}; }
};
