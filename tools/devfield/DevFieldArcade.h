#pragma once

#include <string>

#include <nlohmann/json.hpp>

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
// best of each game is also kept in its state (and read back from a state
// file, checked by CheckState).
//
// A score is kept only when a run of the game could make it: the scenario
// names each game's stages with the most points each can give
// ("arcade": {"ladder": {"stages": [3910]}}), the first part score is the
// stage reached (one past the last after an all clear) and the total at
// most what the stages up to it give. A game the scenario does not know, a
// stage it has not, a negative score or a total past the stages' limits is
// refused with kUnreachable and nothing recorded.
class DevFieldArcade {
 public:
  static constexpr int kMaxListed = 30;
  static constexpr int kUnreachable = 2;

  static void Register(DevFieldRegistry& registry);
  // The character's part of a state file; false with the reason when bad.
  static bool CheckState(const nlohmann::json& part, std::string* why);
};

}  // namespace devfield
