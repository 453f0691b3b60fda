#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "data/tables/GameSkillActDataFields.h"

// An act of a skill. Rows found by act key and rows found by skill key are
// kept in two caches: act keys and skill keys are separate number spaces, so
// one cache for both would hand out the act of another skill whenever an act
// key equals a skill key.
class GameSkillActData : public GameSkillActDataFields {
 public:
  using Ptr = std::shared_ptr<GameSkillActData>;

  // By act key.
  static std::unordered_map<std::int32_t, Ptr> CachedData;
  // By skill key.
  static std::unordered_map<std::int32_t, Ptr> CachedDataBySkillKey;

  // Cached lookups: the cached row, else a new row read from the store and
  // cached when found; a miss is not remembered.
  static Ptr Find(std::int32_t key);
  static Ptr FindBySkillKey(std::int32_t skillKey);
};
