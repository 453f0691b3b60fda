#pragma once

// What the pilot's steps in the field wait for: the play scene is up, the
// loading screen has lifted and the local player's actor stands there with
// its model.
class PilotField {
 public:
  static bool InPlay();
  // In play, and the entry has come to its end: no play start is waiting to
  // be sent, and the one sent for the entry is no longer awaited (its
  // answer shows the HUD again, so a screen opened before it ends under
  // the HUD).
  static bool Settled();
};
