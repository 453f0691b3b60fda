/*
 * Finds the row of a guild skill at a level in GameDB, as a new row per call, or null when there
 * is none.
 */
#include "data/rows/GameSkillGuildSpControlLevelData.h"

#include "data/store/GameDB.h"

GameSkillGuildSpControlLevelData::Ptr GameSkillGuildSpControlLevelData::Find(std::int32_t skillBaseKey,
                                                                            std::int32_t skillLevel) {
  auto row = std::make_shared<GameSkillGuildSpControlLevelData>();
  return GameDB::Find(skillBaseKey, skillLevel, row) ? row : nullptr;
}
