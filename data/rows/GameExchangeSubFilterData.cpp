/*
 * Serves the market's sub filters from a cache filled on demand, as a fresh full list, or for one
 * item type straight from the store.
 */
#include "data/rows/GameExchangeSubFilterData.h"

#include "data/store/GameDB.h"

RowCache<GameExchangeSubFilterData> GameExchangeSubFilterData::_cachedData(35);

const RowCache<GameExchangeSubFilterData>::List& GameExchangeSubFilterData::GetCache() {
  return _cachedData.Get([](auto& rows) { return GameDB::FindAll(rows); });
}

void GameExchangeSubFilterData::Clear() { _cachedData.Clear(); }

GameExchangeSubFilterData::List GameExchangeSubFilterData::FindAll() {
  List rows;
  GameDB::FindAll(rows);
  return rows;
}

bool GameExchangeSubFilterData::FindAll(const NullableString& item_type, std::optional<List>& result) {
  if (item_type.IsNullOrEmpty()) return false;
  // Made only after the check above, and only when none, so rows from an earlier call stay in
  // front.
  if (!result) result.emplace();
  return GameDB::FindAll_ItemType(item_type, *result);
}
