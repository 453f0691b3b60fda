#include "services/AllianceName.h"

std::string AllianceName::Of(int allyTeamId) {
  if (allyTeamId < 1) return "Invalid";
  std::string name(1, static_cast<char>('A' + (allyTeamId - 1) % 26));
  if (allyTeamId >= 27) name += std::to_string((allyTeamId - 1) / 26);
  return name;
}
