/*
 * Finds the shop sources of an item by text key, as a separate row or through the shared
 * SingleData. FindSingleForRarity turns a drop key and rarity into candidate keys and returns the
 * shared row for the first one found.
 */
#include "data/rows/GameDropShopData.h"

#include <string>

#include "data/rows/DropSourceKeys.h"
#include "data/rows/RowLookup.h"
#include "data/store/GameDB.h"

std::shared_ptr<GameDropShopData> GameDropShopData::SingleData = std::make_shared<GameDropShopData>();

std::shared_ptr<GameDropShopData> GameDropShopData::Find(const NullableString& key) {
  return RowLookup::NewRow<GameDropShopData>([&](auto& r) { return GameDB::Find(key, r); });
}

std::shared_ptr<GameDropShopData> GameDropShopData::FindSingle(const NullableString& key) {
  return RowLookup::Shared(SingleData, [&](auto& r) { return GameDB::Find(key, r); });
}

std::shared_ptr<GameDropShopData> GameDropShopData::FindSingleForRarity(
    const NullableString& dropKey, std::int32_t rarity) {
  for (const std::string& key : DropSourceKeys::Keys(DropSourceKeys::Kind::Shop, dropKey, rarity)) {
    // Stopping at the first hit also keeps the shared row from being overwritten by a later key.
    if (auto row = FindSingle(NullableString(key))) return row;
  }
  return nullptr;
}

GameItemDropInfoData GameDropShopData::CopytoDropInfoData(const GameDropShopData& src) {
  // Copy before the next shared lookup, since the source row may be SingleData itself.
  return GameItemDropInfoData::CopyOf(src, 0);
}
