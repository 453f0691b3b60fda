/*
 * Finds skill acts by act key or skill key, asking GameDB only when the matching cache has no
 * entry. Callers with the same key get the same row object, so a change made through one pointer
 * shows to all.
 */
#include "data/rows/GameSkillActData.h"

#include "data/store/GameDB.h"

std::unordered_map<std::int32_t, GameSkillActData::Ptr> GameSkillActData::CachedData;
std::unordered_map<std::int32_t, GameSkillActData::Ptr> GameSkillActData::CachedDataBySkillKey;

GameSkillActData::Ptr GameSkillActData::Find(std::int32_t key) {
  if (const auto it = CachedData.find(key); it != CachedData.end()) return it->second;
  auto row = std::make_shared<GameSkillActData>();
  // The pointer is tested too, which keeps null rows out of the cache.
  if (!GameDB::Find(key, row) || !row) return nullptr;
  CachedData.emplace(key, row);
  return row;
}

GameSkillActData::Ptr GameSkillActData::FindBySkillKey(std::int32_t skillKey) {
  if (const auto it = CachedDataBySkillKey.find(skillKey); it != CachedDataBySkillKey.end()) return it->second;
  auto row = std::make_shared<GameSkillActData>();
  if (!GameDB::FindBySkillKey(skillKey, row) || !row) return nullptr;
  CachedDataBySkillKey.emplace(skillKey, row);
  return row;
}
