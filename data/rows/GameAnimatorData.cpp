/*
 * Keeps rows read from the store in Caches, so repeated lookups share one row object, and finds
 * clips inside a row by hash.
 */
#include "data/rows/GameAnimatorData.h"

#include "data/store/GameDB.h"

std::unordered_map<std::int32_t, GameAnimatorData::Ptr> GameAnimatorData::Caches;

bool GameAnimatorData::Find(std::int32_t key, Ptr& row) {
  if (const auto it = Caches.find(key); it != Caches.end()) {
    row = it->second;
    return true;
  }
  Ptr found;
  if (!GameDB::Find(key, found) || !found) {
    row = nullptr;
    return false;
  }
  // The size is checked before the insertion, so the map can reach 513 rows; the next new key then
  // empties it and becomes its first row.
  if (Caches.size() > kMaxCached) Caches.clear();
  Caches.emplace(key, found);
  row = std::move(found);
  return true;
}

bool GameAnimatorData::TryGet(std::int32_t hashKey, ClipPtr& clip) const {
  clip = nullptr;
  if (!clipDatas) return false;
  const auto it = clipDatas->find(hashKey);
  if (it == clipDatas->end() || !it->second) return false;
  clip = it->second;
  return true;
}
