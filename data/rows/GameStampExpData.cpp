/*
 * Reads the stamp experience table into a new list per call.
 */
#include "data/rows/GameStampExpData.h"

#include "data/store/GameDB.h"

GameStampExpData::List GameStampExpData::FindAll() {
  List rows;
  GameDB::FindAll(rows);
  return rows;
}
