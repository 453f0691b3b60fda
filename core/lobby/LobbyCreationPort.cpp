/*
 * Forwards creation's requests to whichever lobby is live at the moment of the call and drops them
 * when there is none.
 */
#include "core/lobby/LobbyCreationPort.h"

#include "core/MirelHelper.h"
#include "core/lobby/UILobbyMain.h"

namespace {

UILobbyMain* Lobby() { return dynamic_cast<UILobbyMain*>(MirelHelper::lobbyMain.Get()); }

}  // namespace

bool LobbyCreationPort::LobbyExists() { return Lobby() != nullptr; }

void LobbyCreationPort::SetTopbarActive(bool active) {
  UILobbyMain* lobby = Lobby();
  // The topbar is tested apart from the lobby, because a live lobby may still have no topbar
  // object.
  if (engine::SceneObject* topbar = lobby ? lobby->TopbarObject() : nullptr) topbar->SetActive(active);
}

void LobbyCreationPort::ResetModelCamera() {
  if (UILobbyMain* lobby = Lobby()) lobby->ResetModelCamera();
}

LobbyCreationPort& LobbyCreationPort::Instance() {
  // Built at the first call and kept until the program ends, so a reference to it outlives each
  // lobby.
  static LobbyCreationPort port;
  return port;
}
