/*
 * Finds the monster drop sources of an item by text key. Find returns a separate row, FindSingle
 * the shared one, and FindSingleForRarity walks the keys built from a drop key and rarity until
 * FindSingle hits.
 */
#include "data/rows/GameDropMonsterData.h"

#include <string>

#include "data/rows/DropSourceKeys.h"
#include "data/rows/RowLookup.h"
#include "data/store/GameDB.h"

std::shared_ptr<GameDropMonsterData> GameDropMonsterData::SingleData = std::make_shared<GameDropMonsterData>();

std::shared_ptr<GameDropMonsterData> GameDropMonsterData::Find(const NullableString& key) {
  return RowLookup::NewRow<GameDropMonsterData>([&](auto& r) { return GameDB::Find(key, r); });
}

std::shared_ptr<GameDropMonsterData> GameDropMonsterData::FindSingle(const NullableString& key) {
  return RowLookup::Shared(SingleData, [&](auto& r) { return GameDB::Find(key, r); });
}

std::shared_ptr<GameDropMonsterData> GameDropMonsterData::FindSingleForRarity(
    const NullableString& dropKey, std::int32_t rarity) {
  for (const std::string& key : DropSourceKeys::Keys(DropSourceKeys::Kind::Monster, dropKey, rarity)) {
    // The row returned is SingleData, so the next hit of FindSingle overwrites it.
    if (auto row = FindSingle(NullableString(key))) return row;
  }
  return nullptr;
}

GameItemDropInfoData GameDropMonsterData::CopytoDropInfoData(const GameDropMonsterData& src) {
  // The result is a value of its own type, so it can be stored while the shared row is reused.
  return GameItemDropInfoData::CopyOf(src, 0);
}
