#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "data/rows/SharedRow.h"
#include "data/tables/GameSkillAEControlDataFields.h"

// The requirements and costs of a pictorial-book skill level; the key is
// "<skill>_<level>".
class GameSkillAEControlData : public GameSkillAEControlDataFields {
 public:
  using Ptr = std::shared_ptr<GameSkillAEControlData>;
  using List = std::vector<Ptr>;

  static SharedRow<GameSkillAEControlData> SingleData;

  static Ptr Find(const NullableString& key);
  static Ptr Find_Single(const NullableString& key);
  // Every row of a level, in store order (level 1: one row per skill).
  static List FindAll(std::int32_t skillLevel);
  // The highest level of the skill; 0 for a skill without rows.
  static std::int32_t GetMaxLevel(std::int32_t skillBaseKey);
};
