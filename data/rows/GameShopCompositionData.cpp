/*
 * Fetches a shop's title and tabs from GameDB by a text key. Find allocates a row per call, and
 * Find_Single avoids that by refilling SingleData, which its callers share.
 */
#include "data/rows/GameShopCompositionData.h"

#include "data/rows/RowLookup.h"
#include "data/store/GameDB.h"

std::shared_ptr<GameShopCompositionData> GameShopCompositionData::SingleData =
    std::make_shared<GameShopCompositionData>();

std::shared_ptr<GameShopCompositionData> GameShopCompositionData::Find(const NullableString& key) {
  return RowLookup::NewRow<GameShopCompositionData>([&](auto& r) { return GameDB::Find(key, r); });
}

std::shared_ptr<GameShopCompositionData> GameShopCompositionData::Find_Single(const NullableString& key) {
  return RowLookup::Shared(SingleData, [&](auto& r) { return GameDB::Find(key, r); });
}
