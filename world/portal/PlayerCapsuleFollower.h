#pragma once

#include <string>

// Follows the local player's current capsule: when the capsule the server
// placed the player in changes, the old capsule's stream objects are
// unregistered and the new one's registered (its
// MirelStreamDeferredLoadRegister, when it has one), and the new capsule's
// fading occluders are switched on. Driven by the play scene's frame.
// Main thread only.
class PlayerCapsuleFollower {
 public:
  void Follow();
  // Forgets the current capsule (the play scene unloads its capsules,
  // whose registers unregister themselves).
  void Reset() { current_.clear(); }
  const std::string& current() const { return current_; }

 private:
  std::string current_;
};
