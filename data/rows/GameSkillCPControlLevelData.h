#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/rows/SharedRow.h"
#include "data/tables/GameSkillCPControlLevelDataFields.h"

// The values that a CP level of a CP entry of a skill sets. The key text is
// "<skill>_<cp number>_<cp level>"; the three-value lookups take the CP
// level before the CP number.
class GameSkillCPControlLevelData : public GameSkillCPControlLevelDataFields {
 public:
  using Ptr = std::shared_ptr<GameSkillCPControlLevelData>;
  using List = std::vector<Ptr>;

  static SharedRow<GameSkillCPControlLevelData> SingleData;

  static Ptr Find(const NullableString& key);
  static Ptr Find_Single(const NullableString& key);
  static Ptr Find(std::int32_t skillBaseKey, std::int32_t skillCPLevel, std::int32_t skillCPNum);
  static Ptr Find_Single(std::int32_t skillBaseKey, std::int32_t skillCPLevel, std::int32_t skillCPNum);
  // The rows of one CP entry (its highest CP level is their number less one).
  static List FindAll(std::int32_t skillBaseKey, std::int32_t skillCPNum);
  static List FindAll(std::int32_t skillBaseKey);

  static std::string MakeKey(std::int32_t skillBaseKey, std::int32_t skillCPNum, std::int32_t skillCPLevel);
};
