#include "data/rows/GameCashShopUITabKeyData.h"

#include <algorithm>

#include "data/rows/RowLookup.h"
#include "data/store/GameDB.h"

RowCache<GameCashShopUITabKeyData> GameCashShopUITabKeyData::CacheData;

void GameCashShopUITabKeyData::ReadAll() {
  CacheData.Fill([](auto& rows) { return GameDB::FindAll(rows); });
  auto& rows = CacheData.MutableList();
  std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->top_order < b->top_order; });
}

void GameCashShopUITabKeyData::Clear() { CacheData.Clear(); }

const RowCache<GameCashShopUITabKeyData>::List& GameCashShopUITabKeyData::GetCache() { return CacheData.Rows(); }

std::shared_ptr<const GameCashShopUITabKeyData> GameCashShopUITabKeyData::Find(std::int32_t key) {
  if (CacheData.Rows().empty()) {
    return RowLookup::NewRow<GameCashShopUITabKeyData>([&](auto& r) { return GameDB::Find(key, r); });
  }
  return CacheData.First([&](const GameCashShopUITabKeyData& r) { return r.key == key; });
}
