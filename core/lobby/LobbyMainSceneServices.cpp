/*
 * Both operations do their own side's work first, a note or the base's handling, and then reach
 * the live lobby through LobbyCoreLink.
 */
#include "core/lobby/LobbyMainSceneServices.h"

#include "core/lobby/LobbyCoreLink.h"

void LobbyMainSceneServices::ClearLobbySelectProgress() {
  Note("ClearLobbySelectProgress");
  LobbyCoreLink::ClearLobbySelectProgress();
}

void LobbyMainSceneServices::LobbyOnLoginResult(const KVNF::LoginResult& loginResult) {
  MainSceneServices::LobbyOnLoginResult(loginResult);
  LobbyCoreLink::LobbyOnLoginResult(loginResult);
}
