#pragma once

#include <functional>
#include <string>
#include <string_view>

// What the exit popup and the back key of MirelUtil use of the client core:
// the game mode, the main scene and its loading screen and the exit request
// (the popup itself goes through the UI framework's face). The client core
// installs an implementation; while none is installed there is no main
// scene and no popup.
class ExitPopupService {
 public:
  virtual ~ExitPopupService() = default;
  // SceneLoader.CurGameMode is Main or Loading.
  virtual bool IsMainOrLoadingMode() = 0;
  // MirelHelper.mirelMainScene exists.
  virtual bool HasMainScene() = 0;
  // The main scene's loading screen exists and is showing.
  virtual bool IsLoadingScreenShowing() = 0;
  // The main scene's exit request with a reason code.
  virtual void SendExitApp(int reason) = 0;
  // Quits the application (MirelHelper.CloseApp).
  virtual void QuitApplication() = 0;

  static void Install(ExitPopupService* service) { installed_ = service; }
  static ExitPopupService* Get() { return installed_; }

 private:
  static inline ExitPopupService* installed_ = nullptr;
};
