/*
 * Looks up skill CP rows in GameDB, by one text key or by three numbers. Each way has a Find that
 * fills a new row and a Find_Single that goes through SingleData, shared by both ways.
 */
#include "data/rows/GameSkillCPControlData.h"

#include "data/store/GameDB.h"

SharedRow<GameSkillCPControlData> GameSkillCPControlData::SingleData;

GameSkillCPControlData::Ptr GameSkillCPControlData::Find(const NullableString& key) {
  auto row = std::make_shared<GameSkillCPControlData>();
  return GameDB::Find(key, row) ? row : nullptr;
}

GameSkillCPControlData::Ptr GameSkillCPControlData::Find_Single(const NullableString& key) {
  return SingleData.Lookup([&](Ptr& row) { return GameDB::Find(key, row); });
}

// All three arguments are plain integers, so a swapped pair still compiles; keep the order of base
// key, level, number.
GameSkillCPControlData::Ptr GameSkillCPControlData::Find(std::int32_t skillBaseKey, std::int32_t skillCPLevel,
                                                        std::int32_t skillCPNum) {
  auto row = std::make_shared<GameSkillCPControlData>();
  return GameDB::Find(skillBaseKey, skillCPLevel, skillCPNum, row) ? row : nullptr;
}

GameSkillCPControlData::Ptr GameSkillCPControlData::Find_Single(std::int32_t skillBaseKey, std::int32_t skillCPLevel,
                                                               std::int32_t skillCPNum) {
  return SingleData.Lookup([&](Ptr& row) { return GameDB::Find(skillBaseKey, skillCPLevel, skillCPNum, row); });
}
