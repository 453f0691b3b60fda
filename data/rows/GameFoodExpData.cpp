/*
 * Preloads the food experience table and answers lookups from memory alone.
 */
#include "data/rows/GameFoodExpData.h"

#include "data/store/GameDB.h"

std::vector<GameFoodExpData::Ptr> GameFoodExpData::Cached = [] {
  std::vector<GameFoodExpData::Ptr> rows;
  rows.reserve(GameFoodExpData::kCacheCapacity);
  return rows;
}();

// The rows are read into a local list first, so Cached keeps its old content if the read throws.
void GameFoodExpData::ReadAll() {
  std::vector<Ptr> rows;
  rows.reserve(kCacheCapacity);
  GameDB::FindAll(rows);
  Cached = std::move(rows);
}

// Gives null for any key before ReadAll or after Clear.
GameFoodExpData::Ptr GameFoodExpData::Find(std::int32_t key) {
  for (const Ptr& row : Cached) {
    if (row && row->key == key) return row;
  }
  return nullptr;
}
