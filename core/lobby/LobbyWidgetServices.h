#pragma once

#include "core/create/CreateRecorder.h"

// What the lobby uses of the UI framework beyond the busy indicator and
// message boxes: hiding every message box (UIPopupManager.HideAll) and the
// safe area's left inset (UIManager.KVSafeArea.InsetLeft). The stand-in
// records the calls and answers the inset from `safeAreaInsetLeft`. (The
// country and language icon is the widgets' face.)
class LobbyWidgetServices : public CreateRecorder {
 public:
  static LobbyWidgetServices& Get() { return SessionServiceSlot<LobbyWidgetServices>::Get(); }
  static void Install(LobbyWidgetServices* s) { SessionServiceSlot<LobbyWidgetServices>::Install(s); }

  virtual void HideAllPopups() { Note("HideAllPopups"); }
  virtual float SafeAreaInsetLeft() { return safeAreaInsetLeft; }

  float safeAreaInsetLeft = 0.0f;
};
