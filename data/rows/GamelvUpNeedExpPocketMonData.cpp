/*
 * Loads the level table into a list reserved ahead for 100 rows.
 */
#include "data/rows/GamelvUpNeedExpPocketMonData.h"

#include "data/store/GameDB.h"

GamelvUpNeedExpPocketMonData::List GamelvUpNeedExpPocketMonData::FindAll() {
  List rows;
  rows.reserve(kListCapacity);
  GameDB::FindAll(rows);
  return rows;
}
