#pragma once

#include <cstdint>
#include <memory>

#include "data/rows/SharedRow.h"
#include "data/tables/GamePMSControlDataFields.h"

// What a servant skill level requires and costs (item key 102 is mana, keys
// 5000 to 5005 attribute stones, other keys soul stones).
class GamePMSControlData : public GamePMSControlDataFields {
 public:
  using Ptr = std::shared_ptr<GamePMSControlData>;

  static SharedRow<GamePMSControlData> SingleData;

  // The shared row of the skill at level `level` (the step to that level).
  static Ptr GetByBaseKeyAndLevel(std::int32_t skill_key, std::int32_t level);
  // The skill's highest level; 0 without rows.
  static std::int32_t GetMaxLevel(std::int32_t skill_key);
  // The servant rank that acquiring the skill needs: that of its lowest level.
  static std::int32_t GetNeedRank(std::int32_t skill_key);
};
