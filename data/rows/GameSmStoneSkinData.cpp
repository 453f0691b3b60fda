/*
 * Reads the whole servant skin table into a fresh list.
 */
#include "data/rows/GameSmStoneSkinData.h"

#include "data/store/GameDB.h"

GameSmStoneSkinData::List GameSmStoneSkinData::FindAll() {
  List rows;
  // Only a growth hint; more than 180 rows still fit.
  rows.reserve(kListCapacity);
  GameDB::FindAll(rows);
  return rows;
}
