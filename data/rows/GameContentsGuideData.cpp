/*
 * Looks up one guide icon by key, giving each caller a row of its own.
 */
#include "data/rows/GameContentsGuideData.h"

#include "data/rows/RowLookup.h"
#include "data/store/GameDB.h"

GameContentsGuideData::Ptr GameContentsGuideData::Find(std::int32_t key) {
  return RowLookup::NewRow<GameContentsGuideData>([key](Ptr& row) { return GameDB::Find(key, row); });
}
