/*
 * Looks up fusion tabs by key, as a new row or through one shared row.
 */
#include "data/rows/GameFusionTabData.h"

#include "data/rows/RowLookup.h"
#include "data/store/GameDB.h"

std::shared_ptr<GameFusionTabData> GameFusionTabData::SingleData = std::make_shared<GameFusionTabData>();

std::shared_ptr<GameFusionTabData> GameFusionTabData::Find(std::int32_t key) {
  return RowLookup::NewRowOrBlank<GameFusionTabData>([&](auto& r) { return GameDB::Find(key, r); });
}

std::shared_ptr<GameFusionTabData> GameFusionTabData::FindSingle(std::int32_t key) {
  // A hit is valid only until a later hit replaces it; a miss falls through to a separate blank
  // row, so the result is not null.
  if (auto row = RowLookup::Shared(SingleData, [&](auto& r) { return GameDB::Find(key, r); })) return row;
  return std::make_shared<GameFusionTabData>();
}
