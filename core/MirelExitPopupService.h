#pragma once

#include <string_view>

#include "util/ExitPopupService.h"

// The exit popup's view of the client core: the game mode, the main scene,
// the popups of the main-scene services and the exit request. Sending the
// exit request also quits locally after a short wait, so that the app
// closes even when no server answers with its exit push.
class MirelExitPopupService final : public ExitPopupService {
 public:
  // The exit request to the server (set by the network layer).
  static inline std::function<void(int)> SendExitRequest;
  // How long the app waits for the server's exit push before quitting.
  static inline double LocalQuitDelaySeconds = 3.0;

  bool IsMainOrLoadingMode() override;
  bool HasMainScene() override;
  bool IsLoadingScreenShowing() override;
  void SendExitApp(int reason) override;
  void QuitApplication() override;

  // Whether the loading screen shows (set by the loading screen).
  static inline bool loadingScreenShowing = false;
};
