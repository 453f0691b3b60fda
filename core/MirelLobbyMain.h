#pragma once

#include "ui/framework/UIWindow.h"

namespace KVNF {
class LoginResult;
class sc_check_duplicate_pc_name_res;
class sc_login_delete_pc_res;
}  // namespace KVNF

// The lobby (character select) as the main scene and character creation
// reach it, through MirelHelper::lobbyMain while it lives. The lobby's
// screen (UILobbyMain) lives in a library above both, so they know it by
// this base.
class MirelLobbyMain : public UIWindow {
 public:
  // A game start is under way; the buttons do nothing meanwhile.
  bool isSelectPCProgress = false;

  // ---- called by the main scene ----
  // The account's characters.
  virtual void OnLoginResult(const KVNF::LoginResult& loginResult) = 0;
  virtual void OnDeleteCharacter(const KVNF::sc_login_delete_pc_res& res) = 0;
  virtual void OnCheckDuplicatePCNameResult(const KVNF::sc_check_duplicate_pc_name_res& res) = 0;
  // Selected row + 1 (the relative slot index); 0 with no selection.
  virtual int GetLastCharacterSlotIndex() const = 0;

  // ---- called by creation ----
  // Shows or hides the title bar; a weapon preview hides it while its
  // skill cut-scene plays.
  virtual void SetTopbarActive(bool active) = 0;
  virtual void ResetModelCamera() = 0;
};
