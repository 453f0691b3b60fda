/*
 * Reads effect material rows from the store by text key. Find gives the caller a new row, while
 * FindSingle goes through the one row in SingleData, so use that result before the next
 * FindSingle.
 */
#include "data/rows/GameFxMaterialData.h"

#include "data/rows/RowLookup.h"
#include "data/store/GameDB.h"

GameFxMaterialData::Ptr GameFxMaterialData::SingleData = std::make_shared<GameFxMaterialData>();

GameFxMaterialData::Ptr GameFxMaterialData::Find(const NullableString& strKey) {
  return RowLookup::NewRow<GameFxMaterialData>([&](Ptr& row) { return GameDB::Find(strKey, row); });
}

GameFxMaterialData::Ptr GameFxMaterialData::FindSingle(const NullableString& strKey) {
  return RowLookup::Shared(SingleData, [&](Ptr& row) { return GameDB::Find(strKey, row); });
}
