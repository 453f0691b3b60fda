#pragma once

namespace KVNF {
class LoginResult;
}

// What the client core asks of the live lobby (MirelHelper::lobbyMain),
// as plain calls that do nothing while there is no lobby. The core's seams
// (MainSceneServices, ChannelEnterServices, the client core's face
// ClientCoreFace) forward their lobby operations here; the lobby's own
// implementations of those seams are LobbyMainSceneServices and
// LobbyChannelEnterServices.
class LobbyCoreLink {
 public:
  static bool HasLobby();
  // The account's characters to the lobby (UILobbyMain::OnLoginResult).
  static void LobbyOnLoginResult(const KVNF::LoginResult& loginResult);
  // A game start in progress ends (the select failed or the list is back).
  static void ClearLobbySelectProgress();
  // The lobby's last selected relative slot; false without a lobby.
  static bool TryGetLastCharacterSlotIndex(int& slot);
};
