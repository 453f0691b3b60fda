#pragma once

#include "input/ILobbyActions.h"
#include "input/MirelTypedMapActions.h"

// The "Lobby" map's accessor: the map, one action per property (named as the
// action without blanks), and the map's typed receivers.
class LobbyActions : public MirelTypedMapActions<ILobbyActions> {
 public:
  static constexpr int kMap = 4;
  explicit LobbyActions(MirelInputActionMaps& wrapper) : MirelTypedMapActions(wrapper, kMap) {}

  engine::InputAction* Cancel() const { return Action(0); }
  engine::InputAction* Enter() const { return Action(1); }
};
