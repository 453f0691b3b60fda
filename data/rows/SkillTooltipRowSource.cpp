/*
 * Answers the tooltip builders' row lookups by passing them on to the static finders of the row
 * classes and returning the results as base class rows. Install registers the single instance with
 * GameStringData, after which the builders reach these tables through the interface alone. The
 * object holds no data of its own, so shared rows and pools belong to the row classes. Skill point
 * level rows can be handed back to their class through ReleaseSPControlLevel.
 */
#include "data/rows/SkillTooltipRowSource.h"

#include <memory>

#include "data/strings/GameStringData.h"
#include "data/tables/GameBuffData.h"
#include "data/tables/GameSkillCPControlLevelData.h"
#include "data/tables/GameSkillData.h"
#include "data/tables/GameSkillSPControlLevelData.h"
#include "data/tables/GameSkillSPControlLvOrb.h"
#include "data/tables/GamePMSControllLvData.h"
#include "data/tables/GamebuffActData.h"

SkillTooltipRowSource& SkillTooltipRowSource::Instance() {
  // Built on the first call and kept until the program ends, so the pointer that Install hands
  // over stays valid.
  static SkillTooltipRowSource source;
  return source;
}

void SkillTooltipRowSource::Install() { GameStringData::SetTooltipRowSource(&Instance()); }

TooltipRowSource::Row SkillTooltipRowSource::FindBuff(std::int32_t key) { return GameBuffData::Find(key); }

bool SkillTooltipRowSource::GetBuffTypeGroupValue(const RowBase& buff, std::string_view name, std::int32_t& out) {
  // Cleared first, so a row of another class leaves 0 in the output and not the caller's earlier
  // value.
  out = 0;
  // The pointer form of dynamic_cast gives null for a row of another class, where the reference
  // form would throw. The method then answers false without asking the row.
  const auto* row = dynamic_cast<const GameBuffData*>(&buff);
  return row && row->GetBuffTypeGroupValue(name, out);
}

bool SkillTooltipRowSource::GetBuffEndConditionValue(const RowBase& buff, std::string_view name, std::int32_t& out) {
  out = 0;
  const auto* row = dynamic_cast<const GameBuffData*>(&buff);
  return row && row->GetBuffEndConditionValue(name, out);
}

TooltipRowSource::Row SkillTooltipRowSource::FindBuffAct(std::int32_t key) { return GamebuffActData::Find(key); }

TooltipRowSource::Row SkillTooltipRowSource::FindSkill_Single(std::int32_t key) {
  // The row is shared and refilled by the next single lookup, so a caller must read what it needs
  // before asking for another skill.
  return GameSkillData::Find_Single(key);
}

std::vector<TooltipRowSource::Row> SkillTooltipRowSource::FindAllCPControlLevel(std::int32_t skillBaseKey) {
  const auto rows = GameSkillCPControlLevelData::FindAll(skillBaseKey);
  // A vector of derived pointers does not convert to a vector of base pointers, so it is rebuilt
  // element by element. The rows themselves are not copied, and an empty result stays an empty
  // list.
  return std::vector<Row>(rows.begin(), rows.end());
}

TooltipRowSource::Row SkillTooltipRowSource::FindCPControlLevel_Single(const std::string& key) {
  return GameSkillCPControlLevelData::Find_Single(NullableString(key));
}

TooltipRowSource::Row SkillTooltipRowSource::FindSPControlLevel(std::int32_t skillBaseKey, std::int32_t skillLevel) {
  return GameSkillSPControlLevelData::Find(skillBaseKey, skillLevel);
}

TooltipRowSource::Row SkillTooltipRowSource::FindSPControlLevel(std::int32_t skillBaseKey, std::int32_t skillLevel,
                                                                std::int32_t buffBaseKey01,
                                                                std::int32_t buffBaseKey02,
                                                                const NullableString& spColumnName01,
                                                                const NullableString& spColumnName02) {
  return GameSkillSPControlLevelData::Find(skillBaseKey, skillLevel, buffBaseKey01, buffBaseKey02, spColumnName01,
                                           spColumnName02);
}

void SkillTooltipRowSource::ReleaseSPControlLevel(const Row& row) {
  // Rows are handed out as const, so the const is taken off before they can be given back. The
  // dynamic cast gives null for a null row or one of another class, and nothing is released then.
  auto level = std::dynamic_pointer_cast<GameSkillSPControlLevelData>(std::const_pointer_cast<RowBase>(row));
  // The move gives up this function's pointer only. The caller still holds its own and must not go
  // on using the row after the release.
  if (level) GameSkillSPControlLevelData::RELEASE(std::move(level));
}

TooltipRowSource::Row SkillTooltipRowSource::FindSPControlLvOrb_Single(const std::string& primaryKey) {
  return GameSkillSPControlLvOrb::Find_Single(NullableString(primaryKey));
}

TooltipRowSource::Row SkillTooltipRowSource::FindPMSControllLv_Single(std::int32_t skillBaseKey,
                                                                      std::int32_t skillLevel) {
  return GamePMSControllLvData::Find_Single(skillBaseKey, skillLevel);
}
