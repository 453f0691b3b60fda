/*
 * Reads the effect value of a skill level by its text key. Find fills a new row for each call,
 * while Find_Single goes through the shared SingleData.
 */
#include "data/rows/GameSkillAEControlLevelData.h"

#include "data/store/GameDB.h"

SharedRow<GameSkillAEControlLevelData> GameSkillAEControlLevelData::SingleData;

GameSkillAEControlLevelData::Ptr GameSkillAEControlLevelData::Find(const NullableString& key) {
  auto row = std::make_shared<GameSkillAEControlLevelData>();
  return GameDB::Find(key, row) ? row : nullptr;
}

GameSkillAEControlLevelData::Ptr GameSkillAEControlLevelData::Find_Single(const NullableString& key) {
  return SingleData.Lookup([&](Ptr& row) { return GameDB::Find(key, row); });
}
