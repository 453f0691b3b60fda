/*
 * Each call looks the live lobby up afresh through MirelHelper::lobbyMain and acts only when the
 * cast finds a UILobbyMain. No lobby pointer is kept between calls, so a closed or replaced lobby
 * needs no notice here.
 */
#include "core/lobby/LobbyCoreLink.h"

#include "core/MirelHelper.h"
#include "core/lobby/UILobbyMain.h"
#include "engine/core/Log.h"

namespace {

UILobbyMain* Lobby() { return dynamic_cast<UILobbyMain*>(MirelHelper::lobbyMain.Get()); }

}  // namespace

bool LobbyCoreLink::HasLobby() { return Lobby() != nullptr; }

void LobbyCoreLink::LobbyOnLoginResult(const KVNF::LoginResult& loginResult) {
  if (UILobbyMain* lobby = Lobby()) {
    lobby->OnLoginResult(loginResult);
  } else {
    engine::Log::Warning("LobbyCoreLink", "login result for the lobby, but there is no lobby");
  }
}

void LobbyCoreLink::ClearLobbySelectProgress() {
  if (UILobbyMain* lobby = Lobby()) lobby->isSelectPCProgress = false;
}

bool LobbyCoreLink::TryGetLastCharacterSlotIndex(int& slot) {
  UILobbyMain* lobby = Lobby();
  // The caller's slot is overwritten even without a lobby. A 0 may thus be a real slot or no lobby
  // at all, and only the return value tells them apart.
  slot = lobby ? lobby->GetLastCharacterSlotIndex() : 0;
  return lobby != nullptr;
}
