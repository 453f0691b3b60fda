/*
 * Reads all icon rows from GameDB into a fresh list at each call.
 */
#include "data/rows/GameQuestMissionIconData.h"

#include "data/store/GameDB.h"

std::vector<GameQuestMissionIconData::Ptr> GameQuestMissionIconData::FindAll() {
  std::vector<Ptr> rows;
  rows.reserve(kListCapacity);
  GameDB::FindAll(rows);
  return rows;
}
