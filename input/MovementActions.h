#pragma once

#include "input/IMovementActions.h"
#include "input/MirelTypedMapActions.h"

// The "Movement" map's accessor: the map, one action per property (named as the
// action without blanks), and the map's typed receivers.
class MovementActions : public MirelTypedMapActions<IMovementActions> {
 public:
  static constexpr int kMap = 6;
  explicit MovementActions(MirelInputActionMaps& wrapper) : MirelTypedMapActions(wrapper, kMap) {}

  engine::InputAction* PlayerMovement() const { return Action(0); }
  engine::InputAction* PlayerHopping() const { return Action(1); }
  engine::InputAction* CameraRotation() const { return Action(2); }
  engine::InputAction* CameraZoom() const { return Action(3); }
};
