#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "data/tables/GameDeathPhysicsDataFields.h"

// The push that an actor killed by a skill receives, read through a cache.
class GameDeathPhysicsData : public GameDeathPhysicsDataFields {
 public:
  using Ptr = std::shared_ptr<GameDeathPhysicsData>;

  static std::unordered_map<std::int32_t, Ptr> Caches;

  // The cached row, else a new row read and cached when found; a miss is not remembered.
  static Ptr Find(std::int32_t key);
  static void ClearCache() { Caches.clear(); }
};
