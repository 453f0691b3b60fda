#pragma once

#include <string>

#include "core/create/CreateRecorder.h"

// What the lobby uses of the UI framework and the common widgets beyond
// the busy indicator and message boxes: hiding every message box
// (UIPopupManager.HideAll), the safe area's left inset
// (UIManager.KVSafeArea.InsetLeft) and the country and language icon
// (UICountryLangueageIcon) of a character's culture. The stand-in records
// the calls and answers the inset from `safeAreaInsetLeft`.
class LobbyWidgetServices : public CreateRecorder {
 public:
  static LobbyWidgetServices& Get() { return SessionServiceSlot<LobbyWidgetServices>::Get(); }
  static void Install(LobbyWidgetServices* s) { SessionServiceSlot<LobbyWidgetServices>::Install(s); }

  virtual void HideAllPopups() { Note("HideAllPopups"); }
  virtual float SafeAreaInsetLeft() { return safeAreaInsetLeft; }
  virtual void SetCountryLanguageIcon(const std::string& continent, const std::string& language) {
    Note("SetCountryLanguageIcon", continent, language);
  }

  float safeAreaInsetLeft = 0.0f;
};
