#pragma once

#include <functional>
#include <string>

#include "net/session/SessionServiceBase.h"

namespace KVNF {
class PCControlBattlePower;
class PCControlSmBattlePower;
}  // namespace KVNF

// What the session uses of the UI framework: the common message box, the
// busy indicator (UIThrobber and the network-progress node), the loading
// screen and fade, the layered views and the battle power presentation.
class UIFrameworkServices : public SessionServiceBase {
 public:
  static UIFrameworkServices& Get() { return SessionServiceSlot<UIFrameworkServices>::Get(); }
  static void Install(UIFrameworkServices* s) { SessionServiceSlot<UIFrameworkServices>::Install(s); }

  // UIPopupManager.Show with the text and a confirm button that only closes it.
  virtual void ShowMessageBox(const std::string& text, bool modal) { Note("ShowMessageBox", text, modal); }
  // The queued popup: modal, dimmed background, a blue confirm that closes it.
  virtual void ShowNoticePopup(const std::string& text) { Note("ShowNoticePopup", text); }

  // UIThrobber: started with its defaults (stops by itself after 30 s).
  virtual void StartIndicator() { Note("StartIndicator"); }
  virtual void StopIndicator() { Note("StopIndicator"); }
  // The network-progress shortcut node, play and stop forms, and whether
  // its busy indicator view is open.
  virtual void PlayNetworkProgress() { Note("PlayNetworkProgress"); }
  virtual void StopNetworkProgress() { Note("StopNetworkProgress"); }
  virtual bool IsNetworkProgressOpen() { return false; }

  // UILoadingScreen.FadeIn(none).
  virtual void FinishLoadingScreen() { Note("FinishLoadingScreen"); }
  // UIFadeInOut.CheckPlayMainBGM: calls back at once, or when a running
  // fade-out-only fade ends, with whether main music may start.
  virtual void CheckPlayMainBGM(std::function<void(bool)> onAction) {
    Note("CheckPlayMainBGM");
    if (onAction) onAction(true);
  }
  // The refresh operation of every registered view that refreshes layered contents.
  virtual void RefreshLayeredContents() { Note("RefreshLayeredContents"); }
  virtual void SetProloguePlaying(bool value) { Note("SetProloguePlaying", value); }

  // Battle power popups and the game-entry presentation queue.
  virtual void CloseBattlePowerPopups() { Note("CloseBattlePowerPopups"); }
  // MirelEventSequanceManager.Play(SEQ_KEY_GAME_ENTERY_EVENT, subKey, seconds, onStart, none, 0).
  virtual void PlayGameEnterEvent(int subKey, float seconds, std::function<void()> onStart) {
    (void)onStart;
    Note("PlayGameEnterEvent", subKey, seconds);
  }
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
