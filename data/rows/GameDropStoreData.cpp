/*
 * Looks up where an item drops in stores, either as a new row or through one static row that later
 * hits overwrite. The rarity lookup goes through that static row as well, so a caller who wants to
 * keep its result takes a copy with CopytoDropInfoData.
 */
#include "data/rows/GameDropStoreData.h"

#include <string>

#include "data/rows/DropSourceKeys.h"
#include "data/rows/RowLookup.h"
#include "data/store/GameDB.h"

std::shared_ptr<GameDropStoreData> GameDropStoreData::SingleData = std::make_shared<GameDropStoreData>();

std::shared_ptr<GameDropStoreData> GameDropStoreData::Find(const NullableString& key) {
  return RowLookup::NewRow<GameDropStoreData>([&](auto& r) { return GameDB::Find(key, r); });
}

std::shared_ptr<GameDropStoreData> GameDropStoreData::FindSingle(const NullableString& key) {
  return RowLookup::Shared(SingleData, [&](auto& r) { return GameDB::Find(key, r); });
}

std::shared_ptr<GameDropStoreData> GameDropStoreData::FindSingleForRarity(
    const NullableString& dropKey, std::int32_t rarity) {
  // The order of the keys is the priority: a later key is asked for only when the earlier ones all
  // missed.
  for (const std::string& key : DropSourceKeys::Keys(DropSourceKeys::Kind::Store, dropKey, rarity)) {
    if (auto row = FindSingle(NullableString(key))) return row;
  }
  return nullptr;
}

GameItemDropInfoData GameDropStoreData::CopytoDropInfoData(const GameDropStoreData& src) {
  // A store row has no floor to pass on, so the copy gets 0.
  return GameItemDropInfoData::CopyOf(src, 0);
}
