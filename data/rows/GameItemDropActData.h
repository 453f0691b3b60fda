#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "data/store/NullableString.h"
#include "data/tables/GameItemDropActDataFields.h"

// How a gained item is presented in the world and the message log: for one
// item key, or for every item of a sort, type, tier and rarity.
class GameItemDropActData : public GameItemDropActDataFields {
 public:
  // New rows; null on a miss.
  static std::shared_ptr<GameItemDropActData> FindByItemKey(std::int32_t itemKey);
  // By the hash of "<itemSort>_<itemType>_<tier>_<rarity>" (texts as they
  // are, letter case included).
  static std::shared_ptr<GameItemDropActData> FindByUniqueKey(const NullableString& itemSort,
                                                              const NullableString& itemType, std::int32_t tier,
                                                              const NullableString& rarity);
  // Every row, each a new row, in store order.
  static std::vector<std::shared_ptr<GameItemDropActData>> FindAll();
};
