/*
 * Serves talk lines by group through one shared list and remembers which groups have lines.
 */
#include "data/strings/GameNPCFreeTalkData.h"

#include <algorithm>

#include "data/store/GameDB.h"

GameNPCFreeTalkData::List GameNPCFreeTalkData::SingleListData = [] {
  List list;
  list.reserve(10);
  return list;
}();
std::vector<std::int32_t> GameNPCFreeTalkData::existNpcs;

GameNPCFreeTalkData::List& GameNPCFreeTalkData::FindListByGroup(std::int32_t group) {
  SingleListData.clear();
  GameDB::Finds_Group(group, SingleListData);
  // Called just to remember the group; its answer is not needed.
  Exist(group);
  return SingleListData;
}

bool GameNPCFreeTalkData::Exist(std::int32_t group) {
  if (std::find(existNpcs.begin(), existNpcs.end(), group) != existNpcs.end()) return true;
  // Groups without lines are not remembered, so each query for one asks the store again.
  if (!GameDB::Exist_Group(group)) return false;
  existNpcs.push_back(group);
  return true;
}

void GameNPCFreeTalkData::Clear() { existNpcs.clear(); }
