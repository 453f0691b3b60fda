/*
 * Holds the rows of the HUD popup list in a static cache shared by the lookups. ReadAll refills
 * it, GetCache can load it on demand, and Find searches it without loading. FindAll queries GameDB
 * directly instead.
 */
#include "data/rows/GameUIResourceBarHUDListData.h"

#include "data/store/GameDB.h"

RowCache<GameUIResourceBarHUDListData> GameUIResourceBarHUDListData::_cachedData;

void GameUIResourceBarHUDListData::ReadAll() {
  _cachedData.Fill([](auto& rows) { return GameDB::FindAll(rows); });
}

void GameUIResourceBarHUDListData::Clear() { _cachedData.Clear(); }

const RowCache<GameUIResourceBarHUDListData>::List& GameUIResourceBarHUDListData::GetCache() {
  return _cachedData.Get([](auto& rows) { return GameDB::FindAll(rows); });
}

// Of several rows with the same resource_key, the earliest in the list is returned.
std::shared_ptr<const GameUIResourceBarHUDListData> GameUIResourceBarHUDListData::Find(
    std::int32_t resource_key) {
  return _cachedData.First([&](const GameUIResourceBarHUDListData& r) { return r.resource_key == resource_key; });
}

std::vector<std::shared_ptr<GameUIResourceBarHUDListData>> GameUIResourceBarHUDListData::FindAll() {
  std::vector<std::shared_ptr<GameUIResourceBarHUDListData>> rows;
  GameDB::FindAll(rows);
  return rows;
}
