/*
 * Finds a stamp level's buff values by key, giving a new row or null.
 */
#include "data/rows/GameSkillStampControlLevelData.h"

#include "data/store/GameDB.h"

GameSkillStampControlLevelData::Ptr GameSkillStampControlLevelData::Find(const NullableString& key) {
  auto row = std::make_shared<GameSkillStampControlLevelData>();
  return GameDB::Find(key, row) ? row : nullptr;
}
