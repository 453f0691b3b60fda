#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/strings/TooltipRowSource.h"

// The tooltip builders' view of the skill, skill level, orb, servant skill
// and buff row classes. Install() puts the one instance in place
// (GameStringData::SetTooltipRowSource); call it once at start-up.
class SkillTooltipRowSource final : public TooltipRowSource {
 public:
  static SkillTooltipRowSource& Instance();
  static void Install();

  Row FindBuff(std::int32_t key) override;
  bool GetBuffTypeGroupValue(const RowBase& buff, std::string_view name, std::int32_t& out) override;
  bool GetBuffEndConditionValue(const RowBase& buff, std::string_view name, std::int32_t& out) override;
  Row FindBuffAct(std::int32_t key) override;
  Row FindSkill_Single(std::int32_t key) override;
  std::vector<Row> FindAllCPControlLevel(std::int32_t skillBaseKey) override;
  Row FindCPControlLevel_Single(const std::string& key) override;
  Row FindSPControlLevel(std::int32_t skillBaseKey, std::int32_t skillLevel) override;
  Row FindSPControlLevel(std::int32_t skillBaseKey, std::int32_t skillLevel, std::int32_t buffBaseKey01,
                         std::int32_t buffBaseKey02, const NullableString& spColumnName01,
                         const NullableString& spColumnName02) override;
  // Rows of other classes are not taken.
  void ReleaseSPControlLevel(const Row& row) override;
  Row FindSPControlLvOrb_Single(const std::string& primaryKey) override;
  Row FindPMSControllLv_Single(std::int32_t skillBaseKey, std::int32_t skillLevel) override;
};
