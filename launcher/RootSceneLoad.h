#pragma once

#include <string>

#include "engine/core/Routine.h"

// Loads the root scene on top of the launcher scene and keeps it as the
// client core's root scene instance. The load's answer lands in state the
// answer itself owns: a launcher stopped while the scene loads (the back
// key, an error) leaves nothing for it to write into.
class RootSceneLoad {
 public:
  // Ends once the load answered; `found` tells whether the scene came.
  static engine::Routine Run(std::string sceneName, bool* found);
};
