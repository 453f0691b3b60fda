#pragma once

#include <cstdint>
#include <memory>

#include "data/rows/SharedRow.h"
#include "data/tables/GameSkillCPControlDataFields.h"

// What a CP level of a CP entry of a skill requires and costs. The
// three-value lookups take the CP level before the CP number.
class GameSkillCPControlData : public GameSkillCPControlDataFields {
 public:
  using Ptr = std::shared_ptr<GameSkillCPControlData>;

  static SharedRow<GameSkillCPControlData> SingleData;

  static Ptr Find(const NullableString& key);
  static Ptr Find_Single(const NullableString& key);
  static Ptr Find(std::int32_t skillBaseKey, std::int32_t skillCPLevel, std::int32_t skillCPNum);
  static Ptr Find_Single(std::int32_t skillBaseKey, std::int32_t skillCPLevel, std::int32_t skillCPNum);
};
