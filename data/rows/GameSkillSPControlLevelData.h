#pragma once

#include <cstdint>
#include <memory>

#include "data/rows/RowPool.h"
#include "data/tables/GameSkillSPControlLevelDataFields.h"

// The buff values that an SP level of a skill sets (two entries). Both
// lookups take their row from the pool; the caller hands it back with
// RELEASE after reading it.
class GameSkillSPControlLevelData : public GameSkillSPControlLevelDataFields {
 public:
  using Ptr = std::shared_ptr<GameSkillSPControlLevelData>;

  static constexpr std::size_t kPoolCapacity = 60;

  static RowPool<GameSkillSPControlLevelData> POOLS;

  static Ptr GET() { return POOLS.Get(); }
  static void RELEASE(Ptr row) { POOLS.Release(std::move(row)); }

  static Ptr Find(std::int32_t skillBaseKey, std::int32_t skillLevel);
  // The row of the skill and level that has an entry for the buff and member
  // asked (entry 1 with buffBaseKey01 and spColumnName01, or entry 2 with
  // buffBaseKey02 and spColumnName02).
  static Ptr Find(std::int32_t skillBaseKey, std::int32_t skillLevel, std::int32_t buffBaseKey01,
                  std::int32_t buffBaseKey02, const NullableString& spColumnName01,
                  const NullableString& spColumnName02);
};
