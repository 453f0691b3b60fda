#pragma once

#include <string>
#include <vector>

#include "core/playfx/CameraShakeInstance.h"
#include "core/playfx/PlayFxService.h"

// What the play scene uses of the player input and camera:
// the camera shaker of the main camera and the cut-scene timeline.
class PlayCameraServices : public PlayFxService {
 public:
  static PlayCameraServices& Get() { return PlayFxServiceSlot<PlayCameraServices>::Get(); }
  static void Install(PlayCameraServices* s) { PlayFxServiceSlot<PlayCameraServices>::Install(s); }

  static constexpr int kCutSceneOptionReadDataControlUi = 3;  // READ_DATA | CONTROL_UI
  static constexpr int kCutSceneModeInGame = 2;                // Mode.INGAME

  // The main camera carries a camera shaker.
  virtual bool HasCameraShaker() { return hasCameraShaker; }
  // Hands a (reset) shake instance to the main camera's shaker.
  virtual void Shake(const CameraShakeInstance& shake) {
    Note("Shake", shake.magnitudeMin, shake.magnitudeMax);
    shakes.push_back(shake);
  }
  // MirelVirtualCameraTimeLine.Play(path, target capsule, no callbacks,
  // option type, mode, asynchronous).
  virtual void PlayCutScene(const std::string& path, const std::string& targetCuid, int optionType, int mode,
                            bool isAsyncLoad) {
    Note("PlayCutScene", path, targetCuid, optionType, mode, isAsyncLoad);
  }

  bool hasCameraShaker = true;
  std::vector<CameraShakeInstance> shakes;
};
