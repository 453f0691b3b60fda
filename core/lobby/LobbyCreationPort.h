#pragma once

#include "core/create/CreationLobbyPort.h"

// Creation's way back to the lobby, forwarded to the live lobby
// (MirelHelper::lobbyMain). The lobby installs the one instance while it
// exists.
class LobbyCreationPort : public CreationLobbyPort {
 public:
  bool LobbyExists() override;
  void SetTopbarActive(bool active) override;
  void ResetModelCamera() override;

  static LobbyCreationPort& Instance();
};
