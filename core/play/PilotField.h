#pragma once

// What the pilot's steps in the field wait for: the play scene is up, the
// loading screen has lifted and the local player's actor stands there with
// its model.
class PilotField {
 public:
  static bool InPlay();
};
