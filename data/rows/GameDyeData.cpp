/*
 * Reads the dye table into a fresh list that the caller owns.
 */
#include "data/rows/GameDyeData.h"

#include "data/store/GameDB.h"

std::vector<std::shared_ptr<GameDyeData>> GameDyeData::FindAll() {
  std::vector<std::shared_ptr<GameDyeData>> rows;
  GameDB::FindAll(rows);
  return rows;
}
