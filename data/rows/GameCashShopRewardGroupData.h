#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "data/store/NullableString.h"
#include "data/tables/GameCashShopRewardGroupDataFields.h"

// A reward group entry, under the hash of upper-cased
// "CASHSHOP_REWARD_GROUP_<groupKey>_<typeValue>".
class GameCashShopRewardGroupData : public GameCashShopRewardGroupDataFields {
 public:
  using List = std::vector<std::shared_ptr<GameCashShopRewardGroupData>>;

  // A new row; null on a miss.
  static std::shared_ptr<GameCashShopRewardGroupData> Find(std::int32_t groupKey, std::int32_t typeValue);
  // Append the entries of a group key, of a group type, or every entry to
  // `results` (new rows, the list not emptied first); always true.
  static bool FindAll(std::int32_t groupKey, List& results);
  static bool FindAll(const NullableString& groupType, List& results);
  static bool FindAll(List& results);
};
