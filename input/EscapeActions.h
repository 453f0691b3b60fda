#pragma once

#include "input/IEscapeActions.h"
#include "input/MirelTypedMapActions.h"

// The "Escape" map's accessor: the map, one action per property (named as the
// action without blanks), and the map's typed receivers.
class EscapeActions : public MirelTypedMapActions<IEscapeActions> {
 public:
  static constexpr int kMap = 7;
  explicit EscapeActions(MirelInputActionMaps& wrapper) : MirelTypedMapActions(wrapper, kMap) {}

  engine::InputAction* CloseUI() const { return Action(0); }
};
