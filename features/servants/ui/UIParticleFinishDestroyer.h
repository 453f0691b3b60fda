#pragma once

#include "engine/core/Behaviour.h"

// Destroys its object once none of the particle systems under it plays
// any more (at once when it has none): a one-shot UI effect cleans up
// after itself.
class UIParticleFinishDestroyer : public engine::Behaviour {
 protected:
  void Update() override;
};
