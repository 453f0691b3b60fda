#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "services/SkillRowsFace.h"

// The skill, buff and actor rows' face, over their row classes
// (GameBuffData, GamebuffActData, GameSkillData, the skill level, orb and
// servant skill level rows, GameActorData); the client's context provides it.
class SkillRows final : public SkillRowsFace {
 public:
  Row FindBuff(std::int32_t key) override;
  // Only on a GameBuffData row.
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
  // GameActorData.GetModel; "" for a row of another class.
  std::string GetModel(const RowBase& actorRow) override;
};
