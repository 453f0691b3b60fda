/*
 * Serves page items from a preloaded list, which ReadAll fills and Clear empties; FindAll goes
 * past that list to the store.
 */
#include "data/rows/GameCashShopPageItemData.h"

#include "data/store/GameDB.h"

RowCache<GameCashShopPageItemData> GameCashShopPageItemData::CachedData;

void GameCashShopPageItemData::ReadAll() {
  CachedData.Fill([](auto& rows) { return GameDB::FindAll(rows); });
}

void GameCashShopPageItemData::Clear() { CachedData.Clear(); }

std::shared_ptr<const GameCashShopPageItemData> GameCashShopPageItemData::Find(std::int32_t page) {
  // Searches the list only and never loads it. If two rows have the same page, the first in the
  // list wins.
  return CachedData.First([&](const GameCashShopPageItemData& r) { return r.page == page; });
}

std::vector<std::shared_ptr<GameCashShopPageItemData>> GameCashShopPageItemData::FindAll() {
  std::vector<std::shared_ptr<GameCashShopPageItemData>> rows;
  GameDB::FindAll(rows);
  return rows;
}
