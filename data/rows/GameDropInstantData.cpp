/*
 * Finds an item's instant dungeon sources by text key. Find allocates a row per call, while
 * FindSingle and FindSingleForRarity both answer with SingleData, so a hit in either one changes
 * what the other returned earlier.
 */
#include "data/rows/GameDropInstantData.h"

#include <string>

#include "data/rows/DropSourceKeys.h"
#include "data/rows/RowLookup.h"
#include "data/store/GameDB.h"

std::shared_ptr<GameDropInstantData> GameDropInstantData::SingleData = std::make_shared<GameDropInstantData>();

std::shared_ptr<GameDropInstantData> GameDropInstantData::Find(const NullableString& key) {
  return RowLookup::NewRow<GameDropInstantData>([&](auto& r) { return GameDB::Find(key, r); });
}

std::shared_ptr<GameDropInstantData> GameDropInstantData::FindSingle(const NullableString& key) {
  return RowLookup::Shared(SingleData, [&](auto& r) { return GameDB::Find(key, r); });
}

std::shared_ptr<GameDropInstantData> GameDropInstantData::FindSingleForRarity(
    const NullableString& dropKey, std::int32_t rarity) {
  for (const std::string& key : DropSourceKeys::Keys(DropSourceKeys::Kind::Instant, dropKey, rarity)) {
    // Keys are tried one at a time and later ones are not looked up after a hit, so an earlier key
    // hides them.
    if (auto row = FindSingle(NullableString(key))) return row;
  }
  return nullptr;
}

GameItemDropInfoData GameDropInstantData::CopytoDropInfoData(const GameDropInstantData& src) {
  return GameItemDropInfoData::CopyOf(src, 0);
}
