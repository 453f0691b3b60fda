/*
 * Looks up how stats are displayed, by id or stat name. The _Single forms fill one shared row, the
 * plain forms allocate a new one, and both run the same store queries.
 */
#include "data/rows/GameStateViewData.h"

#include "data/rows/RowLookup.h"
#include "data/store/GameDB.h"

GameStateViewData::Ptr GameStateViewData::SingleData = std::make_shared<GameStateViewData>();

GameStateViewData::Ptr GameStateViewData::Find_Single(std::int32_t key) {
  return RowLookup::Shared(SingleData, [key](Ptr& row) { return GameDB::Find(key, row); });
}

// Shares its row with Find_Single, so a lookup by name also overwrites a row found by id.
GameStateViewData::Ptr GameStateViewData::FindByStat_Single(const NullableString& stat) {
  return RowLookup::Shared(SingleData, [&](Ptr& row) { return GameDB::FintByStat(stat, row); });
}

GameStateViewData::Ptr GameStateViewData::Find(std::int32_t key) {
  return RowLookup::NewRow<GameStateViewData>([key](Ptr& row) { return GameDB::Find(key, row); });
}

GameStateViewData::Ptr GameStateViewData::FindByStat(const NullableString& stat) {
  return RowLookup::NewRow<GameStateViewData>([&](Ptr& row) { return GameDB::FintByStat(stat, row); });
}

std::vector<GameStateViewData::Ptr> GameStateViewData::FindAll() {
  std::vector<Ptr> rows;
  GameDB::FindAll(rows);
  return rows;
}

// Asked of the store on each call, without loading rows.
std::int32_t GameStateViewData::GetMaxViewOrder() { return GameDB::GetMaxViewOrder(); }
