/*
 * Reads product key rows by key or all at once. The single lookups run the same store query and
 * differ only in the row they fill: the caller's, a new one or SingleData.
 */
#include "data/rows/GameCashShopProductKeyData.h"

#include "data/rows/RowLookup.h"
#include "data/store/GameDB.h"

std::shared_ptr<GameCashShopProductKeyData> GameCashShopProductKeyData::SingleData =
    std::make_shared<GameCashShopProductKeyData>();

bool GameCashShopProductKeyData::Find(std::int32_t key, std::shared_ptr<GameCashShopProductKeyData>& Out) {
  return RowLookup::Into(Out, [&](auto& r) { return GameDB::Find(key, r); });
}

std::shared_ptr<GameCashShopProductKeyData> GameCashShopProductKeyData::Find(std::int32_t key) {
  return RowLookup::NewRow<GameCashShopProductKeyData>([&](auto& r) { return GameDB::Find(key, r); });
}

std::shared_ptr<GameCashShopProductKeyData> GameCashShopProductKeyData::FindSingle(std::int32_t key) {
  // All callers get the same object, so two keys cannot be compared through two FindSingle
  // results; use Find for that.
  return RowLookup::Shared(SingleData, [&](auto& r) { return GameDB::Find(key, r); });
}

std::vector<std::shared_ptr<GameCashShopProductKeyData>> GameCashShopProductKeyData::FindAll() {
  std::vector<std::shared_ptr<GameCashShopProductKeyData>> rows;
  GameDB::FindAll(rows);
  return rows;
}
