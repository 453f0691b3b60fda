/*
 * Collects a cosmetic group's entries into the caller's optional list, which is created first
 * because the store call needs an actual vector to append to.
 */
#include "data/rows/GameCosmeticGroupData.h"

#include "data/store/GameDB.h"

bool GameCosmeticGroupData::FindAll(std::int32_t groupKey, std::optional<List>& results) {
  if (!results) results.emplace();
  return GameDB::FindAll_GroupKey(groupKey, *results);
}

bool GameCosmeticGroupData::FindAll(std::int32_t groupKey, const NullableString& sort,
                                    std::optional<List>& results) {
  if (!results) results.emplace();
  return GameDB::FindAll_GroupKey_Sort(groupKey, sort, *results);
}
