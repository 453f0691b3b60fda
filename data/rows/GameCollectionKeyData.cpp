/*
 * Looks up a collection by key through one shared row, so a caller that needs two collections at
 * once must copy the first.
 */
#include "data/rows/GameCollectionKeyData.h"

#include "data/rows/RowLookup.h"
#include "data/store/GameDB.h"

GameCollectionKeyData::Ptr GameCollectionKeyData::SingleData = std::make_shared<GameCollectionKeyData>();

GameCollectionKeyData::Ptr GameCollectionKeyData::Find(std::int32_t key) {
  return RowLookup::Shared(SingleData, [key](Ptr& row) { return GameDB::Find(key, row); });
}
