/*
 * Reads tower floors from the store, singly by tower key and floor or as all floors of one tower.
 */
#include "data/rows/GameTowerStageData.h"

#include "data/rows/RowLookup.h"
#include "data/store/GameDB.h"

GameTowerStageData::Ptr GameTowerStageData::SingleData = std::make_shared<GameTowerStageData>();

GameTowerStageData::Ptr GameTowerStageData::Find(std::int32_t key, std::int32_t floor) {
  return RowLookup::NewRow<GameTowerStageData>([=](Ptr& row) { return GameDB::Find(key, floor, row); });
}

// Same query as Find but into the shared row; comparing two floors needs Find, since a second call
// here overwrites the first.
GameTowerStageData::Ptr GameTowerStageData::Find_Single(std::int32_t key, std::int32_t floor) {
  return RowLookup::Shared(SingleData, [=](Ptr& row) { return GameDB::Find(key, floor, row); });
}

GameTowerStageData::List GameTowerStageData::FindAll(std::int32_t key) {
  List rows;
  GameDB::FindAll(key, rows);
  return rows;
}
