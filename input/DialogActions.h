#pragma once

#include "input/IDialogActions.h"
#include "input/MirelTypedMapActions.h"

// The "Dialog" map's accessor: the map, one action per property (named as the
// action without blanks), and the map's typed receivers.
class DialogActions : public MirelTypedMapActions<IDialogActions> {
 public:
  static constexpr int kMap = 2;
  explicit DialogActions(MirelInputActionMaps& wrapper) : MirelTypedMapActions(wrapper, kMap) {}

  engine::InputAction* Skip() const { return Action(0); }
};
