#pragma once

#include "engine/core/Behaviour.h"

// Base of the client's scene components (login, character select, play):
// the scene loader reaches them through MirelHelper and asks the play scene
// for its own clean-up before its scene goes away.
class MirelSceneBehaviour : public engine::Behaviour {
 public:
  // The scene's clean-up before it is unloaded; nothing by default.
  virtual void UnLoad() {}
};
