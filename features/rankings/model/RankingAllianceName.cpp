/*
 * Takes the letter from the remainder and the number from the quotient: id 28 gives index 27,
 * hence "B1".
 */
#include "features/rankings/model/RankingAllianceName.h"

std::string RankingAllianceName::GetAllianceName(std::int32_t allyTeamId) {
  if (allyTeamId < 1) return "Invalid";
  const std::int32_t index = allyTeamId - 1;
  std::string name(1, static_cast<char>('A' + index % 26));
  if (index >= 26) name += std::to_string(index / 26);
  return name;
}
