/*
 * Finds SP level rows in GameDB, using a pool row for Find and the shared row for Find_Single, and
 * counts a skill's levels.
 */
#include "data/rows/GameSkillSPControlData.h"

#include "data/store/GameDB.h"

RowPool<GameSkillSPControlData> GameSkillSPControlData::POOLS;
SharedRow<GameSkillSPControlData> GameSkillSPControlData::SingleData;

GameSkillSPControlData::Ptr GameSkillSPControlData::Find(std::int32_t skillBaseKey, std::int32_t skillLevel) {
  Ptr row = GET();
  // The query gets a second pointer that it may change; row still holds the pool's object, so a
  // miss can give it back.
  Ptr target = row;
  if (GameDB::Find(skillBaseKey, skillLevel, target) && target) return target;
  RELEASE(std::move(row));
  return nullptr;
}

GameSkillSPControlData::Ptr GameSkillSPControlData::Find_Single(std::int32_t skillBaseKey,
                                                                std::int32_t skillLevel) {
  return SingleData.Lookup([&](Ptr& row) { return GameDB::Find(skillBaseKey, skillLevel, row); });
}

std::int32_t GameSkillSPControlData::GetCount(std::int32_t skillBaseKey) {
  return GameDB::GetCount_GameSkillSPControlData(skillBaseKey);
}
