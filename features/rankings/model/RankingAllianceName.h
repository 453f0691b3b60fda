#pragma once

#include <cstdint>
#include <string>

// The display name of an alliance group id, as the alliance battle names
// its groups: "Invalid" below 1, else the letter 'A' + (id - 1) mod 26,
// followed from id 27 on by (id - 1) div 26 (1 is A, 26 is Z, 27 is A1,
// 53 is A2).
class RankingAllianceName {
 public:
  static std::string GetAllianceName(std::int32_t allyTeamId);
};
