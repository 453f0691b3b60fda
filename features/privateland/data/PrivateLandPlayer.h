#pragma once

#include <string>

namespace Data::PrivateLand {

// What the private-land targets read of the local player.
class PrivateLandPlayer {
 public:
  static bool HasControlActor();
  // The local player's guid; empty without one.
  static std::string Guid();
  // The owner guid names the local player.
  static bool IsOwner(const std::string& ownerGuid);
};

}  // namespace Data::PrivateLand
