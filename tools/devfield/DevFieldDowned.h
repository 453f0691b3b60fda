#pragma once

#include <cstdint>

namespace google::protobuf {
class Message;
}

namespace devfield {

class DevFieldCall;
class DevFieldCharacter;
struct DevFieldSession;
class DevFieldRegistry;

// A player struck down in the field lies downed: at 0 hit points, its
// downed time (kRescueMs) and the one who struck it pushed to everyone in
// its capsule as its update's `groggy_time` and `killer_aid`. It gives up
// with the groggy action (no answer), or its downed time runs out: it rises
// with its hit points whole at the start of the sample world (the relay
// start's capsule and the character's place there), by a channel entry the
// client follows. Inside an instant dungeon run a fall has lost the run:
// the fallen one's give-up takes it out of the run at once, as leaving does
// (back where it stood in the field, whole), and its downed time running
// out leaves it to the run, which takes it out after its exit time. A
// groggy action of a character that is not down or not in the field
// changes nothing.
//
// Another player rescues it with a gather aimed at it (the rescue button
// walks the rescuer there): the rescuer stands, in the same place, within
// kRescueReach of it, and is not the one who struck it down. The downed
// one then stands up where it lies with kRescueHpPercent of its hit
// points, seen by everyone there (its update's `hp`, `state` Idle and a
// `groggy_time` of 0), and its downed time stops. Any other gather aimed
// at a player changes nothing. Its party hears it fall and stand, and
// whoever comes into its capsule while it lies there sees it downed, with
// the time it has left.
class DevFieldDowned {
 public:
  static constexpr int kRescueMs = 30000;
  static constexpr const char* kTimer = "downed";
  static constexpr int kGatherAction = 19;
  static constexpr float kRescueReach = 3.0f;  // world units
  static constexpr int kRescueHpPercent = 50;

  static void Register(DevFieldRegistry& registry);

 private:
  static void OnKill(DevFieldCall& killer, std::int64_t target);
  static void OnGiveUp(DevFieldCall& call);
  static void OnRescue(DevFieldCall& call);
  // The calling player may help the downed one up now.
  static bool MayRescue(DevFieldCall& call, const DevFieldSession& downed, const DevFieldCharacter& fallen);
  static void OnRelayStart(const DevFieldCall& call, google::protobuf::Message& answer);
  // Who struck the character down (0 when it is not down).
  static std::int64_t Striker(DevFieldCall& call, std::int64_t downed);
  static void Rise(DevFieldCall& call);
};

}  // namespace devfield
