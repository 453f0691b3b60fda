/*
 * Reads one camera preset by key into a row that no other call shares.
 */
#include "data/rows/GameCameraPreset.h"

#include "data/rows/RowLookup.h"
#include "data/store/GameDB.h"

GameCameraPreset::Ptr GameCameraPreset::Find(std::int32_t key) {
  return RowLookup::NewRow<GameCameraPreset>([key](Ptr& row) { return GameDB::Find(key, row); });
}
