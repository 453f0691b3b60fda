/*
 * Finds a building height row by key through the shared SingleData, so read the result before the
 * next lookup.
 */
#include "data/rows/GameHousingHighData.h"

#include "data/rows/RowLookup.h"
#include "data/store/GameDB.h"

GameHousingHighData::Ptr GameHousingHighData::SingleData = std::make_shared<GameHousingHighData>();

GameHousingHighData::Ptr GameHousingHighData::FindSingle(std::int32_t key) {
  return RowLookup::Shared(SingleData, [key](Ptr& row) { return GameDB::Find(key, row); });
}
