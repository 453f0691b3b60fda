/*
 * Reads the housing themes from the store afresh on each call, keeping no cache.
 */
#include "data/rows/GameHousingThemeData.h"

#include "data/store/GameDB.h"

std::vector<GameHousingThemeData::Ptr> GameHousingThemeData::FindAll() {
  std::vector<Ptr> rows;
  GameDB::FindAll(rows);
  return rows;
}
