/*
 * Looks up one cheat list row by key, with GameDB filling the row.
 */
#include "data/rows/MirelCheatData.h"

#include "data/rows/RowLookup.h"
#include "data/store/GameDB.h"

MirelCheatData::Ptr MirelCheatData::Find(std::int32_t key) {
  return RowLookup::NewRow<MirelCheatData>([key](Ptr& row) { return GameDB::Find(key, row); });
}
