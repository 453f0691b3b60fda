/*
 * Finds how an item can be made, by text key. The rarity lookup tries several keys through the
 * shared row, and a caller that collects results from several items must copy each one with
 * CopytoDropInfoData before asking for the next.
 */
#include "data/rows/GameDropMakeData.h"

#include <string>

#include "data/rows/DropSourceKeys.h"
#include "data/rows/RowLookup.h"
#include "data/store/GameDB.h"

std::shared_ptr<GameDropMakeData> GameDropMakeData::SingleData = std::make_shared<GameDropMakeData>();

std::shared_ptr<GameDropMakeData> GameDropMakeData::Find(const NullableString& key) {
  return RowLookup::NewRow<GameDropMakeData>([&](auto& r) { return GameDB::Find(key, r); });
}

std::shared_ptr<GameDropMakeData> GameDropMakeData::FindSingle(const NullableString& key) {
  return RowLookup::Shared(SingleData, [&](auto& r) { return GameDB::Find(key, r); });
}

std::shared_ptr<GameDropMakeData> GameDropMakeData::FindSingleForRarity(
    const NullableString& dropKey, std::int32_t rarity) {
  for (const std::string& key : DropSourceKeys::Keys(DropSourceKeys::Kind::Make, dropKey, rarity)) {
    // A miss moves on to the next key; null is returned only when all of them miss.
    if (auto row = FindSingle(NullableString(key))) return row;
  }
  return nullptr;
}

GameItemDropInfoData GameDropMakeData::CopytoDropInfoData(const GameDropMakeData& src) {
  return GameItemDropInfoData::CopyOf(src, 0);
}
