#pragma once

#include <array>

#include "engine/input/InputAction.h"

// A receiver of the "Lobby" map's actions: one operation per action, in
// action order, each told of the action's started, performed and cancelled
// notices with the action's callback context.
class ILobbyActions {
 public:
  using Context = engine::InputAction::CallbackContext;
  using Operation = void (ILobbyActions::*)(const Context&);
  static constexpr std::size_t kActionCount = 2;

  virtual ~ILobbyActions() = default;
  virtual void OnCancel(const Context& context) = 0;
  virtual void OnEnter(const Context& context) = 0;

  // The operations in the map's action order.
  static std::array<Operation, kActionCount> Operations() { return {&ILobbyActions::OnCancel, &ILobbyActions::OnEnter}; }
};
