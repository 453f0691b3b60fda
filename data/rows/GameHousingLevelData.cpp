/*
 * Reads land levels from the store, as a new row or through the shared one, and remembers the
 * highest level.
 */
#include "data/rows/GameHousingLevelData.h"

#include "data/rows/RowLookup.h"
#include "data/store/GameDB.h"

GameHousingLevelData::Ptr GameHousingLevelData::SingleData = std::make_shared<GameHousingLevelData>();
std::int32_t GameHousingLevelData::_maxLevel = 0;

GameHousingLevelData::Ptr GameHousingLevelData::GetByLevel(std::int32_t level) {
  return RowLookup::NewRow<GameHousingLevelData>([level](Ptr& row) { return GameDB::Find(level, row); });
}

GameHousingLevelData::Ptr GameHousingLevelData::GetByLevel_Single(std::int32_t level) {
  return RowLookup::Shared(SingleData, [level](Ptr& row) { return GameDB::Find(level, row); });
}

std::int32_t GameHousingLevelData::MaxLevel() {
  // Once set, the value is not refreshed; putting _maxLevel back to 0 makes the next call ask the
  // store again.
  if (_maxLevel == 0) _maxLevel = GameDB::GetMaxLevel_GameHousingLevelData();
  return _maxLevel;
}
