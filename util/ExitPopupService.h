#pragma once

#include <functional>
#include <string>
#include <string_view>

// What the exit popup and the back key of MirelUtil use of the client core
// and the UI framework: the game mode, the main scene and its loading
// screen, the popup manager and the exit request. The client core installs
// an implementation; while none is installed there is no main scene and no
// popup.
class ExitPopupService {
 public:
  // The exit popup as the popup manager is asked to show it: text, identity,
  // a blue confirm and a red cancel button with their default labels, no
  // close button, on the system canvas.
  struct Request {
    std::string contents;
    std::string guid;
    std::function<void()> onPositive;
    std::function<void()> onNegative;
  };

  virtual ~ExitPopupService() = default;
  // SceneLoader.CurGameMode is Main or Loading.
  virtual bool IsMainOrLoadingMode() = 0;
  // MirelHelper.mirelMainScene exists.
  virtual bool HasMainScene() = 0;
  // The main scene's loading screen exists and is showing.
  virtual bool IsLoadingScreenShowing() = 0;
  // UIPopupManager.IsPopup / Hide / Show.
  virtual bool IsPopup(std::string_view guid) = 0;
  virtual void Hide(std::string_view guid) = 0;
  virtual void Show(const Request& request) = 0;
  // The main scene's exit request with a reason code.
  virtual void SendExitApp(int reason) = 0;
  // Quits the application (MirelHelper.CloseApp).
  virtual void QuitApplication() = 0;

  static void Install(ExitPopupService* service) { installed_ = service; }
  static ExitPopupService* Get() { return installed_; }

 private:
  static inline ExitPopupService* installed_ = nullptr;
};
