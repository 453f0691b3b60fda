/*
 * Keeps the cash shop tabs in a sorted list and looks them up there, or in the store while that
 * list is empty.
 */
#include "data/rows/GameCashShopUITabKeyData.h"

#include "data/rows/RowLookup.h"
#include "data/store/GameDB.h"

RowCache<GameCashShopUITabKeyData> GameCashShopUITabKeyData::CacheData;

void GameCashShopUITabKeyData::ReadAll() {
  CacheData.FillSorted([](auto& rows) { return GameDB::FindAll(rows); }, &GameCashShopUITabKeyData::top_order);
}

void GameCashShopUITabKeyData::Clear() { CacheData.Clear(); }

const RowCache<GameCashShopUITabKeyData>::List& GameCashShopUITabKeyData::GetCache() { return CacheData.Rows(); }

std::shared_ptr<const GameCashShopUITabKeyData> GameCashShopUITabKeyData::Find(std::int32_t key) {
  // Empty stands for not loaded, so after Clear each lookup reads the store again.
  if (CacheData.Rows().empty()) {
    return RowLookup::NewRow<GameCashShopUITabKeyData>([&](auto& r) { return GameDB::Find(key, r); });
  }
  // Once tabs are loaded, an unknown key gives null without asking the store.
  return CacheData.First([&](const GameCashShopUITabKeyData& r) { return r.key == key; });
}
