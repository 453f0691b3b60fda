/*
 * Forwards skill, buff and actor row requests to the static lookups of the row classes and hands
 * the results out as pointers to the common base. Callers pass such a row back in to read
 * class-specific values, and a dynamic cast then recovers its class. SkillRows adds no fields; the
 * rows belong to the row classes. Results of the _Single methods are shared objects that the next
 * such lookup of that class overwrites, so read them before looking up again. Rows from
 * FindSPControlLevel come from a pool and go back through ReleaseSPControlLevel.
 */
#include "data/rows/SkillRows.h"

#include <memory>

#include "data/tables/GameActorData.h"
#include "data/tables/GameBuffData.h"
#include "data/tables/GameSkillCPControlLevelData.h"
#include "data/tables/GameSkillData.h"
#include "data/tables/GameSkillSPControlLevelData.h"
#include "data/tables/GameSkillSPControlLvOrb.h"
#include "data/tables/GamePMSControllLvData.h"
#include "data/tables/GamebuffActData.h"

SkillRowsFace::Row SkillRows::FindBuff(std::int32_t key) { return GameBuffData::Find(key); }

// Clears out first, so a row of another class gives false with out at 0. Casting the pointer makes
// a mismatch null, where casting the reference would throw.
bool SkillRows::GetBuffTypeGroupValue(const RowBase& buff, std::string_view name, std::int32_t& out) {
  out = 0;
  const auto* row = dynamic_cast<const GameBuffData*>(&buff);
  return row && row->GetBuffTypeGroupValue(name, out);
}

bool SkillRows::GetBuffEndConditionValue(const RowBase& buff, std::string_view name, std::int32_t& out) {
  out = 0;
  const auto* row = dynamic_cast<const GameBuffData*>(&buff);
  return row && row->GetBuffEndConditionValue(name, out);
}

SkillRowsFace::Row SkillRows::FindBuffAct(std::int32_t key) { return GamebuffActData::Find(key); }

SkillRowsFace::Row SkillRows::FindSkill_Single(std::int32_t key) {
  return GameSkillData::Find_Single(key);
}

// A vector of derived pointers does not convert to a vector of base pointers, so the elements are
// converted one by one. A skill without rows gives an empty vector.
std::vector<SkillRowsFace::Row> SkillRows::FindAllCPControlLevel(std::int32_t skillBaseKey) {
  const auto rows = GameSkillCPControlLevelData::FindAll(skillBaseKey);
  return std::vector<Row>(rows.begin(), rows.end());
}

// The key runs skill, CP number, CP level, as in "1001_2_3".
SkillRowsFace::Row SkillRows::FindCPControlLevel_Single(const std::string& key) {
  return GameSkillCPControlLevelData::Find_Single(NullableString(key));
}

// Where several rows share the skill and level, the first match is returned; the longer overload
// chooses among them by buff key and column name.
SkillRowsFace::Row SkillRows::FindSPControlLevel(std::int32_t skillBaseKey, std::int32_t skillLevel) {
  return GameSkillSPControlLevelData::Find(skillBaseKey, skillLevel);
}

SkillRowsFace::Row SkillRows::FindSPControlLevel(std::int32_t skillBaseKey, std::int32_t skillLevel,
                                                std::int32_t buffBaseKey01, std::int32_t buffBaseKey02,
                                                const NullableString& spColumnName01,
                                                const NullableString& spColumnName02) {
  return GameSkillSPControlLevelData::Find(skillBaseKey, skillLevel, buffBaseKey01, buffBaseKey02, spColumnName01,
                                           spColumnName02);
}

// Row points to a const object while the pool takes a mutable one of its own class, hence the two
// casts. A null row fails the cast and is ignored. The caller's pointer still refers to the
// released object, which a later lookup may refill.
void SkillRows::ReleaseSPControlLevel(const Row& row) {
  auto level = std::dynamic_pointer_cast<GameSkillSPControlLevelData>(std::const_pointer_cast<RowBase>(row));
  if (level) GameSkillSPControlLevelData::RELEASE(std::move(level));
}

SkillRowsFace::Row SkillRows::FindSPControlLvOrb_Single(const std::string& primaryKey) {
  return GameSkillSPControlLvOrb::Find_Single(NullableString(primaryKey));
}

SkillRowsFace::Row SkillRows::FindPMSControllLv_Single(std::int32_t skillBaseKey, std::int32_t skillLevel) {
  return GamePMSControllLvData::Find_Single(skillBaseKey, skillLevel);
}

std::string SkillRows::GetModel(const RowBase& actorRow) {
  const auto* row = dynamic_cast<const GameActorData*>(&actorRow);
  return row ? row->GetModel() : std::string();
}
