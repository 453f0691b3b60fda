#pragma once

#include <string>

namespace devfield {

class DevFieldCall;
class DevFieldRegistry;

// The quest teleport: the character is taken at once to where the quest it
// follows (its auto-quest target) leads, the first of the quest's
// "worldmap" places for a quest taken up that names a capsule of the
// sample world and a point, by a channel entry the client follows. Above
// the free level it costs a move scroll, as a scroll move to an NPC does
// (the scenario's "actorMoves": "freeLevel", "scrollKey"). Refused, moving
// and charging nothing: a character not in the field (kNotInField), a
// place the quest does not give (kNoPlace), no quest followed (kNotFollowing),
// no scroll to pay with (kNoScroll).
class DevFieldQuestTeleport {
 public:
  static constexpr int kNotInField = 1;
  static constexpr int kNoPlace = 2;
  static constexpr int kNotFollowing = 3;
  static constexpr int kNoScroll = 4;

  static void Register(DevFieldRegistry& registry);

 private:
  static void OnMove(DevFieldCall& call);
  // The refusal, or 0 with where the character goes (the scroll charged).
  static int Charge(DevFieldCall& call, std::string& cuid, float pos[3]);
};

}  // namespace devfield
