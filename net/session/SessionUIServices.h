#pragma once

#include <string>

#include "net/session/SessionServiceBase.h"

namespace KVNF {
class PCControlBattlePower;
class PCControlSmBattlePower;
}  // namespace KVNF

// What the session uses of the UI framework besides its message boxes and
// busy indicator and its game-entry presentation queue (those go through
// UIFrameworkFace) and the loading screen and fade (the client core's,
// ClientCoreFace): the layered views and the battle power presentation.
class SessionUIServices : public SessionServiceBase {
 public:
  static SessionUIServices& Get() { return SessionServiceSlot<SessionUIServices>::Get(); }
  static void Install(SessionUIServices* s) { SessionServiceSlot<SessionUIServices>::Install(s); }

  // The refresh operation of every registered view that refreshes layered contents.
  virtual void RefreshLayeredContents() { Note("RefreshLayeredContents"); }
  virtual void SetProloguePlaying(bool value) { Note("SetProloguePlaying", value); }

  // Battle power popups.
  virtual void CloseBattlePowerPopups() { Note("CloseBattlePowerPopups"); }
  virtual void ShowUserBattlePower(const KVNF::PCControlBattlePower& power) {
    (void)power;
    Note("ShowUserBattlePower");
  }
  virtual void ShowServantBattlePower(const KVNF::PCControlSmBattlePower& power) {
    (void)power;
    Note("ShowServantBattlePower");
  }

  static constexpr int SUB_KEY_GAME_ENTER_CHAR_CHANGE_BATTLE_POWER = 6;
  static constexpr int SUB_KEY_GAME_ENTER_CHAR_CHANGE_SERVANT_BATTLE_POWER = 8;
};
