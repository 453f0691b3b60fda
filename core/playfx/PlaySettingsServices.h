#pragma once

#include "core/playfx/PlayFxService.h"

// What the play scene uses of the settings.
class PlaySettingsServices : public PlayFxService {
 public:
  static PlaySettingsServices& Get() { return PlayFxServiceSlot<PlaySettingsServices>::Get(); }
  static void Install(PlaySettingsServices* s) { PlayFxServiceSlot<PlaySettingsServices>::Install(s); }

  // MirelSetting.IsShowCameraShake.
  virtual bool IsShowCameraShake() { return showCameraShake; }

  bool showCameraShake = true;
};
