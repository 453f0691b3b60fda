/*
 * Serves the sorts from a cached list that both readers fill on demand through InitData, so
 * neither needs a preload. After Clear, the next call reads the store again.
 */
#include "data/rows/GameCollectionSortData.h"

#include "data/store/GameDB.h"

RowCache<GameCollectionSortData> GameCollectionSortData::_cachedData(GameCollectionSortData::kCacheCapacity);

void GameCollectionSortData::InitData() {
  // An empty list counts as not loaded, so a table without rows is asked for again on each call.
  if (!_cachedData.Rows().empty()) return;
  _cachedData.FillSorted([](std::vector<std::shared_ptr<GameCollectionSortData>>& rows) { GameDB::FindAll(rows); },
                         &GameCollectionSortData::order);
}

const GameCollectionSortData::ConstList& GameCollectionSortData::GetCache() {
  InitData();
  return _cachedData.Rows();
}

GameCollectionSortData::ConstPtr GameCollectionSortData::Find(std::int32_t key) {
  InitData();
  return _cachedData.First([key](const GameCollectionSortData& r) { return r.key == key; });
}
