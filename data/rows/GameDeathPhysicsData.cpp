/*
 * Reads death push rows on demand and keeps each hit in a map, so callers asking for the same key
 * share one row object.
 */
#include "data/rows/GameDeathPhysicsData.h"

#include "data/store/GameDB.h"

std::unordered_map<std::int32_t, GameDeathPhysicsData::Ptr> GameDeathPhysicsData::Caches;

GameDeathPhysicsData::Ptr GameDeathPhysicsData::Find(std::int32_t key) {
  if (const auto it = Caches.find(key); it != Caches.end()) return it->second;
  auto row = std::make_shared<GameDeathPhysicsData>();
  if (!GameDB::Find(key, row) || !row) return nullptr;
  Caches.emplace(key, row);
  return row;
}
