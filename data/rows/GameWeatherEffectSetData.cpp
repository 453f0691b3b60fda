/*
 * Reads the weather effect rows from GameDB on every call.
 */
#include "data/rows/GameWeatherEffectSetData.h"

#include "data/store/GameDB.h"

std::vector<GameWeatherEffectSetData::Ptr> GameWeatherEffectSetData::FindAll() {
  std::vector<Ptr> rows;
  GameDB::FindAll(rows);
  return rows;
}
