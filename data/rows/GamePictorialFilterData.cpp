/*
 * Fills a static cache of filter rows from GameDB in ReadAll and answers Find from that cache
 * alone, so ReadAll has to come before the first Find.
 */
#include "data/rows/GamePictorialFilterData.h"

#include "data/store/GameDB.h"

RowCache<GamePictorialFilterData> GamePictorialFilterData::CachedData(GamePictorialFilterData::kCacheCapacity);

void GamePictorialFilterData::ReadAll() {
  CachedData.Fill([](std::vector<std::shared_ptr<GamePictorialFilterData>>& rows) { GameDB::FindAll(rows); });
}

GamePictorialFilterData::ConstPtr GamePictorialFilterData::Find(std::int32_t key) {
  return CachedData.First([key](const GamePictorialFilterData& r) { return r.key == key; });
}
