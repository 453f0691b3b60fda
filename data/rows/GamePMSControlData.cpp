/*
 * Answers questions about skill levels by passing them on to GameDB. Only the row lookup goes
 * through the shared SingleData; the two number queries hand over no row.
 */
#include "data/rows/GamePMSControlData.h"

#include "data/store/GameDB.h"

SharedRow<GamePMSControlData> GamePMSControlData::SingleData;

GamePMSControlData::Ptr GamePMSControlData::GetByBaseKeyAndLevel(std::int32_t skill_key, std::int32_t level) {
  return SingleData.Lookup([&](Ptr& row) { return GameDB::Find(skill_key, level, row); });
}

std::int32_t GamePMSControlData::GetMaxLevel(std::int32_t skill_key) {
  return GameDB::GetMaxLevel_GamePMSControlData(skill_key);
}

std::int32_t GamePMSControlData::GetNeedRank(std::int32_t skill_key) {
  return GameDB::GetNeedRank_GamePMSControlData(skill_key);
}
