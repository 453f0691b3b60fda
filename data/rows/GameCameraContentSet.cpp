/*
 * Reads one camera content set by key, giving each call its own row.
 */
#include "data/rows/GameCameraContentSet.h"

#include "data/rows/RowLookup.h"
#include "data/store/GameDB.h"

GameCameraContentSet::Ptr GameCameraContentSet::Find(std::int32_t key) {
  return RowLookup::NewRow<GameCameraContentSet>([key](Ptr& row) { return GameDB::Find(key, row); });
}
