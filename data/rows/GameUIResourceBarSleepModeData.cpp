/*
 * Caches the sleep mode resource rows in a static list, filled by ReadAll or through GetCache.
 * Find searches that list by resource_key and does not load it, so one of those two must run
 * first. FindAll reads from GameDB on every call and leaves the cache alone.
 */
#include "data/rows/GameUIResourceBarSleepModeData.h"

#include "data/store/GameDB.h"

RowCache<GameUIResourceBarSleepModeData> GameUIResourceBarSleepModeData::_cachedData;

void GameUIResourceBarSleepModeData::ReadAll() {
  _cachedData.Fill([](auto& rows) { return GameDB::FindAll(rows); });
}

void GameUIResourceBarSleepModeData::Clear() { _cachedData.Clear(); }

const RowCache<GameUIResourceBarSleepModeData>::List& GameUIResourceBarSleepModeData::GetCache() {
  return _cachedData.Get([](auto& rows) { return GameDB::FindAll(rows); });
}

std::shared_ptr<const GameUIResourceBarSleepModeData> GameUIResourceBarSleepModeData::Find(
    std::int32_t resource_key) {
  return _cachedData.First([&](const GameUIResourceBarSleepModeData& r) { return r.resource_key == resource_key; });
}

std::vector<std::shared_ptr<GameUIResourceBarSleepModeData>> GameUIResourceBarSleepModeData::FindAll() {
  std::vector<std::shared_ptr<GameUIResourceBarSleepModeData>> rows;
  GameDB::FindAll(rows);
  return rows;
}
