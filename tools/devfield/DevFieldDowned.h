#pragma once

#include <cstdint>

namespace devfield {

class DevFieldCall;
class DevFieldRegistry;

// A player struck down in the field lies downed: at 0 hit points, its
// downed time (kRescueMs) and the one who struck it pushed to everyone in
// its capsule as its update's `groggy_time` and `killer_aid`. It gives up
// with the groggy action (no answer), or its downed time runs out: it rises
// with its hit points whole at the start of the sample world (the relay
// start's capsule and the character's place there), by a channel entry the
// client follows. A groggy action of a character that is not down, not in
// the field, or down in an instant dungeon run (the run decides what
// becomes of its fallen) changes nothing.
class DevFieldDowned {
 public:
  static constexpr int kRescueMs = 30000;
  static constexpr const char* kTimer = "downed";

  static void Register(DevFieldRegistry& registry);

 private:
  static void OnKill(DevFieldCall& killer, std::int64_t target);
  static void OnGiveUp(DevFieldCall& call);
  static void Rise(DevFieldCall& call);
};

}  // namespace devfield
