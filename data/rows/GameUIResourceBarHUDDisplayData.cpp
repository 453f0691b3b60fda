/*
 * Keeps the HUD display rows in one static list and serves lookups from it. ReadAll and GetCache
 * fill that list with the same query, and Find only scans what it already holds. FindAll goes past
 * the list to GameDB.
 */
#include "data/rows/GameUIResourceBarHUDDisplayData.h"

#include "data/store/GameDB.h"

RowCache<GameUIResourceBarHUDDisplayData> GameUIResourceBarHUDDisplayData::_cachedData;

void GameUIResourceBarHUDDisplayData::ReadAll() {
  _cachedData.Fill([](auto& rows) { return GameDB::FindAll(rows); });
}

void GameUIResourceBarHUDDisplayData::Clear() { _cachedData.Clear(); }

const RowCache<GameUIResourceBarHUDDisplayData>::List& GameUIResourceBarHUDDisplayData::GetCache() {
  return _cachedData.Get([](auto& rows) { return GameDB::FindAll(rows); });
}

std::shared_ptr<const GameUIResourceBarHUDDisplayData> GameUIResourceBarHUDDisplayData::Find(
    std::int32_t resource_key) {
  return _cachedData.First([&](const GameUIResourceBarHUDDisplayData& r) { return r.resource_key == resource_key; });
}

// Leaves _cachedData untouched, so it neither needs nor performs the preload.
std::vector<std::shared_ptr<GameUIResourceBarHUDDisplayData>> GameUIResourceBarHUDDisplayData::FindAll() {
  std::vector<std::shared_ptr<GameUIResourceBarHUDDisplayData>> rows;
  GameDB::FindAll(rows);
  return rows;
}
