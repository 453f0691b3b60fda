#pragma once

#include <string>

#include "app/pilot/PilotRoad.h"

// The main road of the developer pilot, step by step: accept the
// launcher's download, sign in with the developer account, start, game
// start, play start, walk with the move pad, target the nearest monster,
// fight it with the skill HUD's first slot until it dies, walk on the world
// map to its tapped portal with the guide line, walk into the
// capsule's portal and go back to the character select. A new subsystem
// adds its step here, in the place of the road where it belongs.
class PilotMainRoad {
 public:
  static PilotRoad::Steps Steps(const std::string& accountId);
};
