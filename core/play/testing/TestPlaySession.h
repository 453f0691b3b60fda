#pragma once

#include "core/play/PlaySessionServices.h"

namespace engine {
class Behaviour;
}

// The session's view of the core with the play scene behind it, and the
// test's routine host in place of the main scene.
class TestPlaySession : public PlaySessionServices {
 public:
  engine::Behaviour* MainSceneRoutineHost() override;
  engine::Behaviour* host = nullptr;
};
