#pragma once

#include "input/IPrologueActions.h"
#include "input/MirelTypedMapActions.h"

// The "Prologue" map's accessor: the map, one action per property (named as the
// action without blanks), and the map's typed receivers.
class PrologueActions : public MirelTypedMapActions<IPrologueActions> {
 public:
  static constexpr int kMap = 5;
  explicit PrologueActions(MirelInputActionMaps& wrapper) : MirelTypedMapActions(wrapper, kMap) {}

  engine::InputAction* PlayerMovement() const { return Action(0); }
  engine::InputAction* CameraRotation() const { return Action(1); }
  engine::InputAction* CameraZoom() const { return Action(2); }
  engine::InputAction* Skip() const { return Action(3); }
  engine::InputAction* Equipment() const { return Action(4); }
};
