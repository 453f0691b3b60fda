/*
 * Fetches the rows by item key, by a hashed four-part key, or all at once. The four-part path runs
 * through two functions: the static method asks for a new row, and the GameDB::Find overload
 * defined here turns the four values into the hash and searches by it.
 */
#include "data/rows/GameItemDropActData.h"

#include <fmt/format.h>

#include "data/rows/RowKeys.h"
#include "data/rows/RowLookup.h"
#include "data/store/GameDB.h"

std::shared_ptr<GameItemDropActData> GameItemDropActData::FindByItemKey(std::int32_t itemKey) {
  return RowLookup::NewRow<GameItemDropActData>([&](auto& r) { return GameDB::FindByItemKey(itemKey, r); });
}

// The row of the hash of "<itemSort>_<itemType>_<tier>_<rarity>" (a null
// text as empty).
bool GameDB::Find(const NullableString& itemSort, const NullableString& itemType, std::int32_t tier,
                  const NullableString& rarity, std::shared_ptr<GameItemDropActData>& Out) {
  // Order and underscores are part of the key: "weapon", "sword", 3 and "magic" hash the text
  // "weapon_sword_3_magic", and any other spelling gives a different text to hash.
  const std::int32_t uniqueKey =
      RowKeys::Hash(fmt::format("{0}_{1}_{2}_{3}", itemSort.str(), itemType.str(), tier, rarity.str()));
  return FindByUniqueKey(uniqueKey, Out);
}

std::shared_ptr<GameItemDropActData> GameItemDropActData::FindByUniqueKey(const NullableString& itemSort,
                                                                          const NullableString& itemType,
                                                                          std::int32_t tier,
                                                                          const NullableString& rarity) {
  return RowLookup::NewRow<GameItemDropActData>(
      [&](auto& r) { return GameDB::Find(itemSort, itemType, tier, rarity, r); });
}

std::vector<std::shared_ptr<GameItemDropActData>> GameItemDropActData::FindAll() {
  std::vector<std::shared_ptr<GameItemDropActData>> rows;
  // Only spares regrowth; more than 500 rows still fit.
  rows.reserve(500);
  GameDB::FindAll(rows);
  return rows;
}
