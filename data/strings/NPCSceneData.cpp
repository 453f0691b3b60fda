/*
 * Passes a quest id and quest state on to the store; the forms that return a list give it an empty
 * one to fill and ignore its result.
 */
#include "data/strings/NPCSceneData.h"

#include "data/store/GameDB.h"

NPCSceneData::List NPCSceneData::FindAll(const NullableString& questId, const NullableString& stat) {
  List rows;
  GameDB::FindAll(questId, stat, rows);
  return rows;
}

bool NPCSceneData::FindAll(const NullableString& questId, const NullableString& stat, List& Outs) {
  return GameDB::FindAll(questId, stat, Outs);
}

NPCSceneData::List NPCSceneData::FindAll_Array(const NullableString& questId, const NullableString& stat) {
  List rows;
  GameDB::FindAll_Array(questId, stat, rows);
  return rows;
}
