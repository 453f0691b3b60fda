/*
 * Keeps the range mark kinds in store order for access by position. ReadAll must run first; until
 * then every index gives null.
 */
#include "data/rows/GameDistanceMarkTypeData.h"

#include "data/store/GameDB.h"

std::vector<GameDistanceMarkTypeData::Ptr> GameDistanceMarkTypeData::Cached;

void GameDistanceMarkTypeData::ReadAll() {
  std::vector<Ptr> rows;
  GameDB::FindAll(rows);
  Cached = std::move(rows);
}

GameDistanceMarkTypeData::Ptr GameDistanceMarkTypeData::GetCachedByIndex(std::int32_t index) {
  // The sign is tested before the cast, which would turn a negative index into a huge unsigned
  // one.
  if (index < 0 || static_cast<std::size_t>(index) >= Cached.size()) return nullptr;
  return Cached[static_cast<std::size_t>(index)];
}
