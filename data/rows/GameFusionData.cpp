/*
 * Looks up fusion recipes one by one as new rows, or all together through a cache. Find hides a
 * miss behind a blank row, so TryGet is the one to use where a miss matters.
 */
#include "data/rows/GameFusionData.h"

#include "data/rows/RowLookup.h"
#include "data/store/GameDB.h"

RowCache<GameFusionData> GameFusionData::Cached;

std::shared_ptr<GameFusionData> GameFusionData::Find(const NullableString& stringKey) {
  return RowLookup::NewRowOrBlank<GameFusionData>([&](auto& r) { return GameDB::Find(stringKey, r); });
}

bool GameFusionData::TryGet(const NullableString& stringKey, std::shared_ptr<GameFusionData>& data) {
  // Letting go first keeps a row that the caller already held, and may share, from being
  // overwritten.
  data.reset();
  return RowLookup::Into(data, [&](auto& r) { return GameDB::Find(stringKey, r); });
}

const RowCache<GameFusionData>::List& GameFusionData::FindAll() {
  return Cached.Get([](auto& rows) { return GameDB::FindAll(rows); });
}
