/*
 * Looks up a level's row either by its string key or by skill and level, and each way comes in two
 * forms. The Find forms give the caller a row of its own, while the Find_Single forms go through
 * SingleData.
 */
#include "data/rows/GamePMSControllLvData.h"

#include "data/store/GameDB.h"

SharedRow<GamePMSControllLvData> GamePMSControllLvData::SingleData;

GamePMSControllLvData::Ptr GamePMSControllLvData::Find(const NullableString& key) {
  // A new row per call keeps earlier results untouched; on a miss it is dropped and the caller
  // gets null.
  auto row = std::make_shared<GamePMSControllLvData>();
  return GameDB::Find(key, row) ? row : nullptr;
}

GamePMSControllLvData::Ptr GamePMSControllLvData::Find_Single(const NullableString& key) {
  return SingleData.Lookup([&](Ptr& row) { return GameDB::Find(key, row); });
}

GamePMSControllLvData::Ptr GamePMSControllLvData::Find(std::int32_t skillBaseKey, std::int32_t skillLevel) {
  auto row = std::make_shared<GamePMSControllLvData>();
  return GameDB::Find(skillBaseKey, skillLevel, row) ? row : nullptr;
}

GamePMSControllLvData::Ptr GamePMSControllLvData::Find_Single(std::int32_t skillBaseKey, std::int32_t skillLevel) {
  return SingleData.Lookup([&](Ptr& row) { return GameDB::Find(skillBaseKey, skillLevel, row); });
}
