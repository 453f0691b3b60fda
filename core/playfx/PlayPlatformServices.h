#pragma once

#include <functional>
#include <string>
#include <utility>

#include "core/playfx/PlayFxService.h"

// What the play scene uses of the platform services and sound (subsystem
// 36): the audio manager's background layers and the event web view. The
// attribution writer is PlatformServices::WriteDefaultManualKey.
class PlayPlatformServices : public PlayFxService {
 public:
  static PlayPlatformServices& Get() { return PlayFxServiceSlot<PlayPlatformServices>::Get(); }
  static void Install(PlayPlatformServices* s) { PlayFxServiceSlot<PlayPlatformServices>::Install(s); }

  enum PlayLayer : int { MainBGM = 0, MainSE = 1, CutScene = 2 };

  // MirelAudioManager.PlayBGMLayer(layer, eventName, none).
  virtual void PlayBGMLayer(int layer, const std::string& eventName) { Note("PlayBGMLayer", layer, eventName); }
  // Opens UIEventWebview with the close callback and shows it.
  virtual void OpenEventWebview(std::function<void()> closeEvent) {
    Note("OpenEventWebview");
    webviewCloseEvent = std::move(closeEvent);
  }

  std::function<void()> webviewCloseEvent;
};
