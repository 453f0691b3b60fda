#pragma once

// What the occluders read each frame of the field: the game camera's
// position, the local player (target 0) and the player's current target
// (target 1, inactive and zero without one). Run on the play scene's frame.
class BlendTargetFeed {
 public:
  static void Feed();
};
