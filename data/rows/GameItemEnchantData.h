#pragma once

#include <cstdint>
#include <memory>

#include "data/store/NullableString.h"
#include "data/tables/GameItemEnchantDataFields.h"

// One enchant step of an item sort, tier and rarity to a target enchant
// level, under the text key "<sort>_<tier>_<rarityName>_<elv>" (the text
// itself, not hashed; weapon_3_magic_5).
class GameItemEnchantData : public GameItemEnchantDataFields {
 public:
  static std::shared_ptr<GameItemEnchantData> SingleData;

  // The shared row, overwritten by the next call; null on a miss. `rarity`
  // is a rarity code (0 none ... 5 legend); the screens pass as `elv` the
  // item's enchant level plus one.
  static std::shared_ptr<GameItemEnchantData> FindSingle(const NullableString& sort, std::int32_t tier,
                                                         std::int32_t elv, std::int32_t rarity);
  // The same step as a new row; null on a miss.
  static std::shared_ptr<GameItemEnchantData> Find(const NullableString& sort, std::int32_t tier, std::int32_t elv,
                                                   std::int32_t rarity);
};
