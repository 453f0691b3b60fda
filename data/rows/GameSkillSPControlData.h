#pragma once

#include <cstdint>
#include <memory>

#include "data/rows/RowPool.h"
#include "data/rows/SharedRow.h"
#include "data/tables/GameSkillSPControlDataFields.h"

// What an SP level of a skill requires and costs. Find takes its row from
// the pool; the caller hands it back with RELEASE after reading it.
class GameSkillSPControlData : public GameSkillSPControlDataFields {
 public:
  using Ptr = std::shared_ptr<GameSkillSPControlData>;

  static constexpr std::size_t kPoolCapacity = 60;

  static RowPool<GameSkillSPControlData> POOLS;
  static SharedRow<GameSkillSPControlData> SingleData;

  static Ptr GET() { return POOLS.Get(); }
  static void RELEASE(Ptr row) { POOLS.Release(std::move(row)); }

  // A pool row holding the level, or null (the row is then back in the pool).
  static Ptr Find(std::int32_t skillBaseKey, std::int32_t skillLevel);
  static Ptr Find_Single(std::int32_t skillBaseKey, std::int32_t skillLevel);
  // The number of SP levels of the skill (its rows); 0 for none.
  static std::int32_t GetCount(std::int32_t skillBaseKey);
};
