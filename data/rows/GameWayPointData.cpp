/*
 * Loads the tower waypoints into one cached list and scans it for a row by its own key, tower key
 * or tower name.
 */
#include "data/rows/GameWayPointData.h"

#include "data/store/GameDB.h"

RowCache<GameWayPointData> GameWayPointData::CachedData(GameWayPointData::kCacheCapacity);

void GameWayPointData::ReadAll() {
  CachedData.Fill([](std::vector<std::shared_ptr<GameWayPointData>>& rows) { GameDB::FindAll(rows); });
}

GameWayPointData::ConstPtr GameWayPointData::GetByKey(std::int32_t key) {
  return CachedData.First([key](const GameWayPointData& r) { return r.key == key; });
}

// Compares TTowerKey, a separate column from the waypoint's own key; use GetByKey for the latter.
GameWayPointData::ConstPtr GameWayPointData::GetByTowerKey(std::int32_t towerKey) {
  return CachedData.First([towerKey](const GameWayPointData& r) { return r.TTowerKey == towerKey; });
}

GameWayPointData::ConstPtr GameWayPointData::GetByTowerName(const NullableString& towerName) {
  return CachedData.First([&](const GameWayPointData& r) { return r.TTowerName == towerName; });
}
