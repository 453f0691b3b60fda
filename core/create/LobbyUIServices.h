#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/create/CreateRecorder.h"

namespace engine {
class CanvasScaler;
}

// What the character-select scene and creation use of the canvas scaler
// control (their message boxes and busy indicator go through
// UIFrameworkFace). The stand-in records the calls.
class LobbyUIServices : public CreateRecorder {
 public:
  static LobbyUIServices& Get() { return SessionServiceSlot<LobbyUIServices>::Get(); }
  static void Install(LobbyUIServices* s) { SessionServiceSlot<LobbyUIServices>::Install(s); }

  // MirelCanvasScalerControl.Push / Pop.
  virtual void PushCanvasScalers(const std::vector<engine::CanvasScaler*>& scalers) {
    Note("PushCanvasScalers", scalers.size());
  }
  virtual void PopCanvasScalers(const std::vector<engine::CanvasScaler*>& scalers) {
    Note("PopCanvasScalers", scalers.size());
  }
};
