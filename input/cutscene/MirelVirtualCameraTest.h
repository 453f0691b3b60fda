#pragma once

#include "engine/core/Behaviour.h"

// A component of the cut-scene test scenes: when it starts and the
// scenario texts are not open, it opens the static data store with the
// read-all preload, so that a cut scene's dialogues find their lines.
class MirelVirtualCameraTest : public engine::Behaviour {
 protected:
  void Start() override;
};
