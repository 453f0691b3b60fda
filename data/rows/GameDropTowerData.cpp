/*
 * Looks up where an item drops in a tower and expands a row's floor range into separate copies.
 * The single-row lookups share one static row, so copies are made before the next lookup if the
 * data has to last.
 */
#include "data/rows/GameDropTowerData.h"

#include <string>

#include "data/rows/DropSourceKeys.h"
#include "data/rows/RowLookup.h"
#include "data/store/GameDB.h"

std::shared_ptr<GameDropTowerData> GameDropTowerData::SingleData = std::make_shared<GameDropTowerData>();

std::shared_ptr<GameDropTowerData> GameDropTowerData::Find(const NullableString& key) {
  return RowLookup::NewRow<GameDropTowerData>([&](auto& r) { return GameDB::Find(key, r); });
}

std::shared_ptr<GameDropTowerData> GameDropTowerData::FindSingle(const NullableString& key) {
  return RowLookup::Shared(SingleData, [&](auto& r) { return GameDB::Find(key, r); });
}

std::shared_ptr<GameDropTowerData> GameDropTowerData::FindSingleForRarity(
    const NullableString& dropKey, std::int32_t rarity) {
  for (const std::string& key : DropSourceKeys::Keys(DropSourceKeys::Kind::Tower, dropKey, rarity)) {
    // The first hit ends the search, so the shared row is not overwritten by a key of lower
    // priority.
    if (auto row = FindSingle(NullableString(key))) return row;
  }
  return nullptr;
}

GameItemDropInfoData GameDropTowerData::CopytoDropInfoData(const GameDropTowerData& src, std::int32_t floor) {
  return GameItemDropInfoData::CopyOf(src, floor);
}

std::vector<GameItemDropInfoData> GameDropTowerData::CopyFloors(const GameDropTowerData& src) {
  std::vector<GameItemDropInfoData> copies;
  // Floors 3 to 5 give three copies, with floors 3, 4 and 5. The 64-bit counter can step past a
  // last floor of 2147483647 and end the loop, where a 32-bit one would overflow.
  for (std::int64_t floor = src.dropContentValue03; floor <= src.dropContentValue04; ++floor) {
    copies.push_back(CopytoDropInfoData(src, static_cast<std::int32_t>(floor)));
  }
  return copies;
}
