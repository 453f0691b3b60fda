/*
 * Looks up a banner by key, with RowLookup::Into managing the caller's row.
 */
#include "data/rows/GameBannerData.h"

#include "data/rows/RowLookup.h"
#include "data/store/GameDB.h"

bool GameBannerData::Find(std::int32_t key, std::shared_ptr<GameBannerData>& Out) {
  return RowLookup::Into(Out, [&](auto& r) { return GameDB::Find(key, r); });
}
