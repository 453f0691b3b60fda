/*
 * Looks up pictorial-book skill levels in GameDB, singly by text key or as a list by level, and
 * asks it for a skill's highest level. Only Find_Single goes through the shared SingleData; the
 * other lookups leave it alone.
 */
#include "data/rows/GameSkillAEControlData.h"

#include "data/store/GameDB.h"

SharedRow<GameSkillAEControlData> GameSkillAEControlData::SingleData;

GameSkillAEControlData::Ptr GameSkillAEControlData::Find(const NullableString& key) {
  auto row = std::make_shared<GameSkillAEControlData>();
  return GameDB::Find(key, row) ? row : nullptr;
}

GameSkillAEControlData::Ptr GameSkillAEControlData::Find_Single(const NullableString& key) {
  return SingleData.Lookup([&](Ptr& row) { return GameDB::Find(key, row); });
}

GameSkillAEControlData::List GameSkillAEControlData::FindAll(std::int32_t skillLevel) {
  List rows;
  GameDB::FindAll(skillLevel, rows);
  return rows;
}

std::int32_t GameSkillAEControlData::GetMaxLevel(std::int32_t skillBaseKey) {
  return GameDB::GetMaxLevel_SkillAEControlData(skillBaseKey);
}
