/*
 * Forwards the lookups to GameDB, the keyed one through RowLookup::Into, which manages the
 * caller's row.
 */
#include "data/rows/GameActionCenterData.h"

#include "data/rows/RowLookup.h"
#include "data/store/GameDB.h"

bool GameActionCenterData::Find(const NullableString& key, Ptr& Out) {
  return RowLookup::Into(Out, [&](Ptr& row) { return GameDB::Find(key, row); });
}

bool GameActionCenterData::FindAll(std::vector<Ptr>& Outs) { return GameDB::FindAll(Outs); }
