/*
 * Finds where an item can be gathered, by text key. FindSingleForRarity runs the candidate keys
 * through FindSingle, so its result is the shared row too, and CopytoDropInfoData turns such a row
 * into a value the caller can keep.
 */
#include "data/rows/GameDropGatherData.h"

#include <string>

#include "data/rows/DropSourceKeys.h"
#include "data/rows/RowLookup.h"
#include "data/store/GameDB.h"

std::shared_ptr<GameDropGatherData> GameDropGatherData::SingleData = std::make_shared<GameDropGatherData>();

std::shared_ptr<GameDropGatherData> GameDropGatherData::Find(const NullableString& key) {
  return RowLookup::NewRow<GameDropGatherData>([&](auto& r) { return GameDB::Find(key, r); });
}

std::shared_ptr<GameDropGatherData> GameDropGatherData::FindSingle(const NullableString& key) {
  return RowLookup::Shared(SingleData, [&](auto& r) { return GameDB::Find(key, r); });
}

std::shared_ptr<GameDropGatherData> GameDropGatherData::FindSingleForRarity(
    const NullableString& dropKey, std::int32_t rarity) {
  for (const std::string& key : DropSourceKeys::Keys(DropSourceKeys::Kind::Gather, dropKey, rarity)) {
    // The first hit ends the search, so the order of the keys sets their priority.
    if (auto row = FindSingle(NullableString(key))) return row;
  }
  return nullptr;
}

GameItemDropInfoData GameDropGatherData::CopytoDropInfoData(const GameDropGatherData& src) {
  return GameItemDropInfoData::CopyOf(src, 0);
}
