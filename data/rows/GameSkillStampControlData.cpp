/*
 * Finds a stamp level's cost by key, giving a new row or null.
 */
#include "data/rows/GameSkillStampControlData.h"

#include "data/store/GameDB.h"

GameSkillStampControlData::Ptr GameSkillStampControlData::Find(const NullableString& key) {
  auto row = std::make_shared<GameSkillStampControlData>();
  return GameDB::Find(key, row) ? row : nullptr;
}
