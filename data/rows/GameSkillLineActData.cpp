/*
 * Serves line act rows from memory: ReadAll must run before Find, which hands out the cached row
 * itself, not a copy.
 */
#include "data/rows/GameSkillLineActData.h"

#include "data/store/GameDB.h"

std::vector<GameSkillLineActData::Ptr> GameSkillLineActData::CachedData;

void GameSkillLineActData::ReadAll() {
  std::vector<Ptr> rows;
  GameDB::FindAll(rows);
  CachedData = std::move(rows);
}

GameSkillLineActData::Ptr GameSkillLineActData::Find(std::int32_t key) {
  for (const Ptr& row : CachedData) {
    if (row && row->key == key) return row;
  }
  return nullptr;
}
