#pragma once

#include <array>

#include "engine/input/InputAction.h"

// A receiver of the "Dialog" map's actions: one operation per action, in
// action order, each told of the action's started, performed and cancelled
// notices with the action's callback context.
class IDialogActions {
 public:
  using Context = engine::InputAction::CallbackContext;
  using Operation = void (IDialogActions::*)(const Context&);
  static constexpr std::size_t kActionCount = 1;

  virtual ~IDialogActions() = default;
  virtual void OnSkip(const Context& context) = 0;

  // The operations in the map's action order.
  static std::array<Operation, kActionCount> Operations() { return {&IDialogActions::OnSkip}; }
};
