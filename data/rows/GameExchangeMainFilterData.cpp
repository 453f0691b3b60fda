/*
 * Serves the options of the market's main filters, either from a cache filled on demand or as a
 * separate list read anew, whose rows a caller can change without touching the cache.
 */
#include "data/rows/GameExchangeMainFilterData.h"

#include "data/store/GameDB.h"

RowCache<GameExchangeMainFilterData> GameExchangeMainFilterData::_cachedData(35);

const RowCache<GameExchangeMainFilterData>::List& GameExchangeMainFilterData::GetCache() {
  return _cachedData.Get([](auto& rows) { return GameDB::FindAll(rows); });
}

void GameExchangeMainFilterData::Clear() { _cachedData.Clear(); }

GameExchangeMainFilterData::List GameExchangeMainFilterData::FindAll() {
  List rows;
  rows.reserve(35);
  GameDB::FindAll(rows);
  return rows;
}
