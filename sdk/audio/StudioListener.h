#pragma once

#include "engine/core/Behaviour.h"

namespace sdk::audio {

// Where the game hears from: hands its object's position to the audio
// system each frame (and when enabled).
class StudioListener : public engine::Behaviour {
 protected:
  void OnEnable() override;
  void LateUpdate() override;
};

}  // namespace sdk::audio
