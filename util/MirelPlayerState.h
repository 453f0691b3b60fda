#pragma once

#include <cstdint>

// The local player's id that the shared utilities read (MirelPlayer of the
// client core writes it when a character is chosen). -1 before that and
// after a logout, as the player's own id.
class MirelPlayerState {
 public:
  static std::int64_t instanceId() { return instanceId_; }
  static void SetInstanceId(std::int64_t id) { instanceId_ = id; }

 private:
  static inline std::int64_t instanceId_ = -1;
};
