/*
 * Finds a land size row by key through the shared SingleData, so read the result before the next
 * lookup.
 */
#include "data/rows/GameHousingSizeData.h"

#include "data/rows/RowLookup.h"
#include "data/store/GameDB.h"

GameHousingSizeData::Ptr GameHousingSizeData::SingleData = std::make_shared<GameHousingSizeData>();

GameHousingSizeData::Ptr GameHousingSizeData::FindSingle(std::int32_t key) {
  return RowLookup::Shared(SingleData, [key](Ptr& row) { return GameDB::Find(key, row); });
}
