/*
 * Reads the attribution events into a vector with room reserved up front.
 */
#include "data/rows/GameAutoRegistAdjust.h"

#include "data/store/GameDB.h"

std::vector<GameAutoRegistAdjust::Ptr> GameAutoRegistAdjust::FindAll() {
  std::vector<Ptr> rows;
  rows.reserve(kListCapacity);
  GameDB::FindAll(rows);
  return rows;
}
