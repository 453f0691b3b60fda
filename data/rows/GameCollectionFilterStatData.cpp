/*
 * Reads the stat filters straight from the store into a fresh list on each call, for every
 * category or for one, and caches nothing.
 */
#include "data/rows/GameCollectionFilterStatData.h"

#include "data/store/GameDB.h"

GameCollectionFilterStatData::List GameCollectionFilterStatData::FindAll() {
  List rows;
  GameDB::FindAll(rows);
  return rows;
}

GameCollectionFilterStatData::List GameCollectionFilterStatData::FindAll(std::int32_t category_key) {
  List rows;
  GameDB::FindAll(category_key, rows);
  return rows;
}
