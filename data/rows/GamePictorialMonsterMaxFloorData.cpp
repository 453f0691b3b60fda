/*
 * Preloads the highest-floor rows into a static cache and finds one by its ttower column. ReadAll
 * has to run before FindByTTower, which searches the cache only and gives null when no row
 * matches.
 */
#include "data/rows/GamePictorialMonsterMaxFloorData.h"

#include "data/store/GameDB.h"

RowCache<GamePictorialMonsterMaxFloorData> GamePictorialMonsterMaxFloorData::CachedData(
    GamePictorialMonsterMaxFloorData::kCacheCapacity);

void GamePictorialMonsterMaxFloorData::ReadAll() {
  CachedData.Fill([](std::vector<std::shared_ptr<GamePictorialMonsterMaxFloorData>>& rows) { GameDB::FindAll(rows); });
}

GamePictorialMonsterMaxFloorData::ConstPtr GamePictorialMonsterMaxFloorData::FindByTTower(std::int32_t ttower) {
  return CachedData.First([ttower](const GamePictorialMonsterMaxFloorData& r) { return r.ttower == ttower; });
}
