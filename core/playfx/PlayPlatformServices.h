#pragma once

#include <functional>
#include <utility>

#include "core/playfx/PlayFxService.h"

// What the play scene uses of the platform services: the event web view.
// The attribution writer is PlatformServices::WriteDefaultManualKey; sound
// goes through MirelAudioService.
class PlayPlatformServices : public PlayFxService {
 public:
  static PlayPlatformServices& Get() { return PlayFxServiceSlot<PlayPlatformServices>::Get(); }
  static void Install(PlayPlatformServices* s) { PlayFxServiceSlot<PlayPlatformServices>::Install(s); }

  // Opens UIEventWebview with the close callback and shows it.
  virtual void OpenEventWebview(std::function<void()> closeEvent) {
    Note("OpenEventWebview");
    webviewCloseEvent = std::move(closeEvent);
  }

  std::function<void()> webviewCloseEvent;
};
