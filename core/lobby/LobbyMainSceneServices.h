#pragma once

#include "core/CoreMainSceneServices.h"

// The main scene's services with the lobby operations forwarded to the live
// lobby (LobbyCoreLink); every other operation is the base's.
class LobbyMainSceneServices : public CoreMainSceneServices {
 public:
  void ClearLobbySelectProgress() override;
  void LobbyOnLoginResult(const KVNF::LoginResult& loginResult) override;
};
