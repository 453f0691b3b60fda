/*
 * Looks up an event row by key into a row the caller supplies.
 */
#include "data/rows/GameManualRegistAdjust.h"

#include "data/rows/RowLookup.h"
#include "data/store/GameDB.h"

bool GameManualRegistAdjust::Find(std::int32_t key, Ptr& Out) {
  return RowLookup::Into(Out, [key](Ptr& row) { return GameDB::Find(key, row); });
}
