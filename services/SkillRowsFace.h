#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "services/FaceSlot.h"

class NullableString;
class RowBase;

// The static data rows of skills, buffs and actors that the layers below
// the row classes read: the tooltip builders (skill, skill level, orb,
// servant skill and buff rows) and the per-play caches (actor rows). Rows
// are read by member name (RowBase); each lookup answers as the row class's
// own does, and a missing row reads as none. Main thread only.
class SkillRowsFace {
 public:
  static constexpr std::string_view kFaceName = "skill, buff and actor rows";

  using Row = std::shared_ptr<const RowBase>;

  virtual ~SkillRowsFace() = default;

  static SkillRowsFace& Get() { return FaceSlot<SkillRowsFace>::Get(); }

  // GameBuffData.Find(key): the cached buff row.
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
  // GameSkillSPControlLevelData.Find (pooled rows; give each back with
  // ReleaseSPControlLevel).
  virtual Row FindSPControlLevel(std::int32_t skillBaseKey, std::int32_t skillLevel) = 0;
  virtual Row FindSPControlLevel(std::int32_t skillBaseKey, std::int32_t skillLevel, std::int32_t buffBaseKey01,
                                 std::int32_t buffBaseKey02, const NullableString& spColumnName01,
                                 const NullableString& spColumnName02) = 0;
  virtual void ReleaseSPControlLevel(const Row& row) = 0;
  // GameSkillSPControlLvOrb.Find_Single(primaryKey) for "skill_level".
  virtual Row FindSPControlLvOrb_Single(const std::string& primaryKey) = 0;
  // GamePMSControllLvData.Find_Single(skillBaseKey, skillLevel).
  virtual Row FindPMSControllLv_Single(std::int32_t skillBaseKey, std::int32_t skillLevel) = 0;

  // GameActorData.GetModel: the row's model path ("" without a model).
  virtual std::string GetModel(const RowBase& actorRow) = 0;
};
