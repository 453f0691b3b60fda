/*
 * Finds a gauge line row by its composed key, or null; type 2 at level 35 has the key 1020035.
 */
#include "data/rows/GameHpLineData.h"

#include "data/store/GameDB.h"

GameHpLineData::Ptr GameHpLineData::Find(std::int32_t key) {
  auto row = std::make_shared<GameHpLineData>();
  return GameDB::Find(key, row) ? row : nullptr;
}
