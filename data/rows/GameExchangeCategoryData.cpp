/*
 * Serves the market categories either from a cache that fills on demand or as freshly read rows
 * that are independent of it.
 */
#include "data/rows/GameExchangeCategoryData.h"

#include "data/store/GameDB.h"

RowCache<GameExchangeCategoryData> GameExchangeCategoryData::_cachedData(10);

const RowCache<GameExchangeCategoryData>::List& GameExchangeCategoryData::GetCache() {
  return _cachedData.Get([](auto& rows) { return GameDB::FindAll(rows); });
}

void GameExchangeCategoryData::Clear() { _cachedData.Clear(); }

GameExchangeCategoryData::List GameExchangeCategoryData::FindAll() {
  List rows;
  // Ten is only the space set aside; a longer table still fits.
  rows.reserve(10);
  GameDB::FindAll(rows);
  return rows;
}
