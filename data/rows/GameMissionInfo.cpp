/*
 * Reads missions from the store, one at a time, per quest or all together.
 */
#include "data/rows/GameMissionInfo.h"

#include "data/rows/RowLookup.h"
#include "data/store/GameDB.h"

GameMissionInfo::List GameMissionInfo::SingleData = [] {
  GameMissionInfo::List rows;
  rows.reserve(GameMissionInfo::kQuestCapacity);
  return rows;
}();

GameMissionInfo::Ptr GameMissionInfo::Find(const NullableString& quest_id) {
  return RowLookup::NewRow<GameMissionInfo>([&](Ptr& row) { return GameDB::Find(quest_id, row); });
}

GameMissionInfo::List GameMissionInfo::FindAll() {
  List rows;
  rows.reserve(kAllCapacity);
  GameDB::FindAll(rows);
  return rows;
}

GameMissionInfo::List GameMissionInfo::FindAll(const NullableString& quest_id) {
  List rows;
  rows.reserve(kQuestCapacity);
  GameDB::FindAll(quest_id, rows);
  return rows;
}

GameMissionInfo::List GameMissionInfo::FindAll_Array(const NullableString& quest_id) {
  // Emptied first so that no missions of the previous quest stay in the list.
  SingleData.clear();
  GameDB::FindAll(quest_id, SingleData);
  // The returned list is a copy, but its pointers lead to the same rows that SingleData holds.
  return SingleData;
}
