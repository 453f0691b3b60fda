/*
 * Preloads the rank key rows and finds one by scanning the cache. Find doesn't go to GameDB, so it
 * has no hit until ReadAll has run.
 */
#include "data/rows/GameRankingKeyData.h"

#include "data/store/GameDB.h"

RowCache<GameRankingKeyData> GameRankingKeyData::CachedData(GameRankingKeyData::kCacheCapacity);

void GameRankingKeyData::ReadAll() {
  CachedData.Fill([](std::vector<std::shared_ptr<GameRankingKeyData>>& rows) { GameDB::FindAll(rows); });
}

GameRankingKeyData::ConstPtr GameRankingKeyData::Find(std::int32_t key) {
  return CachedData.First([key](const GameRankingKeyData& r) { return r.key == key; });
}
