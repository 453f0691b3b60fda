/*
 * Finds a hit reaction row by key in the store, going through the shared SingleData.
 */
#include "data/rows/GameHitActTypeData.h"

#include "data/store/GameDB.h"

SharedRow<GameHitActTypeData> GameHitActTypeData::SingleData;

GameHitActTypeData::Ptr GameHitActTypeData::FindSingle(std::int32_t key) {
  return SingleData.Lookup([key](Ptr& row) { return GameDB::Find(key, row); });
}
