/*
 * Fills the quick menu's cache from GameDB; List reads that cache and never loads it.
 */
#include "data/rows/GameQuickMenuData.h"

#include "data/store/GameDB.h"

RowCache<GameQuickMenuData> GameQuickMenuData::CachedData(GameQuickMenuData::kCacheCapacity);

void GameQuickMenuData::ReadAll() {
  CachedData.Fill([](std::vector<std::shared_ptr<GameQuickMenuData>>& rows) { GameDB::FindAll(rows); });
}
