#pragma once

#include <string>

namespace devfield {

class DevFieldRegistry;

// The arcade cabinets' rankings, one table per game id for the run (shared
// by every session): a finished game's score is recorded under the
// player's character (its guid and name) with the memo the player entered,
// which is checked as character names are (2 to 12 letters and digits;
// refused with the servant nickname's result codes, nothing recorded). A
// character keeps its best score of each game (the first of equal
// scores). The list answers positions start to end of the table (at most
// 30, by score, the earlier of equal scores first), or with a user id that
// user's own entry; each entry carries its rank from 1. The character's own
// best of each game is also kept in its state.
class DevFieldArcade {
 public:
  static constexpr int kMaxListed = 30;

  static void Register(DevFieldRegistry& registry);
};

}  // namespace devfield
