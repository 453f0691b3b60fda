/*
 * Reads stages straight from the store: one by stage key through a shared row, or lists for a
 * continent or the whole table.
 */
#include "data/rows/GameStageData.h"

#include "data/rows/RowLookup.h"
#include "data/store/GameDB.h"

// Allocated at start-up, so the first lookup already has a row to fill.
GameStageData::Ptr GameStageData::SingleData = std::make_shared<GameStageData>();

GameStageData::Ptr GameStageData::GetDataByStageKey(const NullableString& stageKey) {
  return RowLookup::Shared(SingleData, [&](Ptr& row) { return GameDB::Find(stageKey, row); });
}

GameStageData::List GameStageData::GetListByContinentKey(const NullableString& key) {
  List rows;
  GameDB::FindAll(key, rows);
  return rows;
}

GameStageData::List GameStageData::FindAll() {
  List rows;
  GameDB::FindAll(rows);
  return rows;
}
