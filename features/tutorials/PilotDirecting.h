#pragma once

// The reward directings as the pilot's steps meet them: a package opening
// waits for a touch, and stays over the screen until it has one.
class PilotDirecting {
 public:
  // Touches away every package opening that shows, as a player does; true
  // when there was one.
  static bool TouchAway();
};
