/*
 * Reads weather season rows from GameDB. Find_Single loads into one shared row, so keep no result
 * across calls; FindAll builds its list anew each time.
 */
#include "data/rows/GameWeatherSeasonSetData.h"

#include "data/rows/RowLookup.h"
#include "data/store/GameDB.h"

GameWeatherSeasonSetData::Ptr GameWeatherSeasonSetData::SingleData = std::make_shared<GameWeatherSeasonSetData>();

GameWeatherSeasonSetData::Ptr GameWeatherSeasonSetData::Find_Single(std::int32_t key) {
  return RowLookup::Shared(SingleData, [key](Ptr& row) { return GameDB::Find(key, row); });
}

std::vector<GameWeatherSeasonSetData::Ptr> GameWeatherSeasonSetData::FindAll() {
  std::vector<Ptr> rows;
  GameDB::FindAll(rows);
  return rows;
}
