#pragma once

#include <memory>
#include <string>

// A move the server makes for the pilot, as the world map's jump asks for
// one: to the portal of the player's capsule that leads to a capsule. The
// server takes a portal only from a character it has standing at it, so a
// pilot step has the server take the player there before it steps in.
class PilotServerWalk {
 public:
  // Asks for the move to the portal towards `cuid` (once, until Reset);
  // true once the server has answered it.
  bool To(const std::string& cuid);
  void Reset();

 private:
  std::string asked_;
  std::shared_ptr<bool> answered_;
};
