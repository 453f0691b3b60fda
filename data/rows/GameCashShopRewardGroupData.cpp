/*
 * Reads reward group entries, one by a key hashed from group and type value, or many by group key,
 * by group type or without a filter.
 */
#include "data/rows/GameCashShopRewardGroupData.h"

#include <fmt/format.h>

#include "data/rows/RowKeys.h"
#include "data/rows/RowLookup.h"
#include "data/store/GameDB.h"
#include "util/StringHelpers.h"

std::shared_ptr<GameCashShopRewardGroupData> GameCashShopRewardGroupData::Find(std::int32_t groupKey,
                                                                               std::int32_t typeValue) {
  // Group 12 with type 3 hashes "CASHSHOP_REWARD_GROUP_12_3"; the underscore between the numbers
  // keeps it apart from group 1 with type 23.
  const std::int32_t key =
      RowKeys::Hash(StringHelpers::Upper(fmt::format("CASHSHOP_REWARD_GROUP_{0}_{1}", groupKey, typeValue)));
  return RowLookup::NewRow<GameCashShopRewardGroupData>([&](auto& r) { return GameDB::Find(key, r); });
}

bool GameCashShopRewardGroupData::FindAll(std::int32_t groupKey, List& results) {
  // Reusing one list for two groups leaves the entries of both in it.
  return GameDB::FindAll(groupKey, results);
}

bool GameCashShopRewardGroupData::FindAll(const NullableString& groupType, List& results) {
  return GameDB::FindAll(groupType, results);
}

bool GameCashShopRewardGroupData::FindAll(List& results) { return GameDB::FindAll(results); }
