/*
 * Loads the levels into a cache and finds one by its number; ReadAll must run before Find, which
 * scans the cache only.
 */
#include "data/rows/GameNatureData.h"

#include "data/store/GameDB.h"

RowCache<GameNatureData> GameNatureData::CachedData(GameNatureData::kCacheCapacity);

void GameNatureData::ReadAll() {
  CachedData.Fill([](std::vector<std::shared_ptr<GameNatureData>>& rows) { GameDB::FindAll(rows); });
}

GameNatureData::ConstPtr GameNatureData::Find(std::int32_t nature_lv) {
  return CachedData.First([nature_lv](const GameNatureData& r) { return r.nature_level == nature_lv; });
}
