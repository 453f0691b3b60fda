#pragma once

#include <string>

// A capsule's portal as the pilot's steps go through it: the player who
// stands in it enters it as its trigger would have it.
class PilotPortalDoor {
 public:
  // The portal `portalIndex` of capsule `cuid` takes the player standing in
  // it; nothing when the capsule holds no such portal.
  static void Enter(const std::string& cuid, int portalIndex);
};
