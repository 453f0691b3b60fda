/*
 * Ranks a rarity name by its position in a fixed table plus one, so the table's order is the
 * ranking.
 */
#include "ui/widgets/rewards/RewardUpdateType.h"

#include <cstring>

namespace Data::RewardItem {

int RarityStringToNum(const char* rarity) {
  if (!rarity) return 0;
  static const char* const kNames[] = {"normal", "magic", "unique", "hero", "legend"};
  for (int i = 0; i < 5; ++i)
    if (std::strcmp(rarity, kNames[i]) == 0) return i + 1;
  return 0;
}

}  // namespace Data::RewardItem
