#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/store/NullableString.h"
#include "data/store/RowBase.h"

// What the tooltip builders read of the skill and buff tables, whose row
// classes belong to the skill and buff rows of the features. Rows are read
// by member name (RowBase); each function answers as the row class's own
// lookup does. The rows' owner installs its implementation with
// GameStringData::SetTooltipRowSource; without one every lookup finds nothing.
class TooltipRowSource {
 public:
  using Row = std::shared_ptr<const RowBase>;

  virtual ~TooltipRowSource() = default;

  // GameBuffData.Find(key): the cached buff row, null when none.
  virtual Row FindBuff(std::int32_t key) = 0;
  // GameBuffData.GetBuffTypeGroupValue and GetBuffEndConditionValue on that row.
  virtual bool GetBuffTypeGroupValue(const RowBase& buff, std::string_view name, std::int32_t& out) = 0;
  virtual bool GetBuffEndConditionValue(const RowBase& buff, std::string_view name, std::int32_t& out) = 0;
  // GamebuffActData.Find(key).
  virtual Row FindBuffAct(std::int32_t key) = 0;
  // GameSkillData.Find_Single(key): the class's shared row.
  virtual Row FindSkill_Single(std::int32_t key) = 0;
  // GameSkillCPControlLevelData.FindAll(skillBaseKey), in store order.
  virtual std::vector<Row> FindAllCPControlLevel(std::int32_t skillBaseKey) = 0;
  // GameSkillCPControlLevelData.Find_Single(key) for "skill_cpNum_cpLevel".
  virtual Row FindCPControlLevel_Single(const std::string& key) = 0;
  // GameSkillSPControlLevelData.Find (pooled rows; give each back with Release).
  virtual Row FindSPControlLevel(std::int32_t skillBaseKey, std::int32_t skillLevel) = 0;
  virtual Row FindSPControlLevel(std::int32_t skillBaseKey, std::int32_t skillLevel, std::int32_t buffBaseKey01,
                                 std::int32_t buffBaseKey02, const NullableString& spColumnName01,
                                 const NullableString& spColumnName02) = 0;
  virtual void ReleaseSPControlLevel(const Row& row) = 0;
  // GameSkillSPControlLvOrb.Find_Single(primaryKey) for "skill_level".
  virtual Row FindSPControlLvOrb_Single(const std::string& primaryKey) = 0;
  // GamePMSControllLvData.Find_Single(skillBaseKey, skillLevel).
  virtual Row FindPMSControllLv_Single(std::int32_t skillBaseKey, std::int32_t skillLevel) = 0;
};

// A server skill record (KVNF.Skill): base key, level and its customisations
// as (CP number, CP level) pairs.
struct TooltipSkill {
  std::int32_t key = 0;
  std::int32_t level = 0;
  std::vector<std::pair<std::int32_t, std::int32_t>> consolidation;
};

// The current values of one buff from the server (KVNF.Buff_Info_Variable),
// read by member name.
using BuffInfoVariable = std::shared_ptr<const RowBase>;
