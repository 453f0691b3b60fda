#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "data/tables/GameSkillLineActDataFields.h"

// A line act of a skill. The whole table is preloaded at start-up (every
// row: a skill may name any line act key) and searched from the front.
class GameSkillLineActData : public GameSkillLineActDataFields {
 public:
  using Ptr = std::shared_ptr<GameSkillLineActData>;

  static std::vector<Ptr> CachedData;

  // Replaces CachedData with every row of the table, in store order.
  static void ReadAll();
  // The first preloaded row with `key`, or null; never asks the store.
  static Ptr Find(std::int32_t key);
  static void Clear() { CachedData.clear(); }
};
