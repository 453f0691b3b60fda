#pragma once

#include <cstdint>
#include <memory>

#include "data/store/NullableString.h"
#include "data/tables/GameItemEnchantSuccessionDataFields.h"

// The enchant succession rule of an item sort, type, tier and enchant
// level, under the hash of "<sort>_<itemType>_<tier>_<enchantLv>".
class GameItemEnchantSuccessionData : public GameItemEnchantSuccessionDataFields {
 public:
  static std::shared_ptr<GameItemEnchantSuccessionData> SingleData;

  // A new row; null on a miss.
  static std::shared_ptr<GameItemEnchantSuccessionData> Find(const NullableString& sort,
                                                             const NullableString& itemType, std::int32_t tier,
                                                             std::int32_t enchantLv);
  // The shared row, overwritten by the next call; null on a miss.
  static std::shared_ptr<GameItemEnchantSuccessionData> FindSingle(const NullableString& sort,
                                                                   const NullableString& itemType,
                                                                   std::int32_t tier, std::int32_t enchantLv);
};
