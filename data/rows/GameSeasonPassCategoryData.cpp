/*
 * Fetches a season pass category from GameDB by its group key. Use Find for a row that must
 * outlive further lookups, since each hit of Find_Single rewrites the row that earlier callers
 * still point to.
 */
#include "data/rows/GameSeasonPassCategoryData.h"

#include "data/rows/RowLookup.h"
#include "data/store/GameDB.h"

std::shared_ptr<GameSeasonPassCategoryData> GameSeasonPassCategoryData::SingleData =
    std::make_shared<GameSeasonPassCategoryData>();

std::shared_ptr<GameSeasonPassCategoryData> GameSeasonPassCategoryData::Find_Single(std::int32_t seasonPassGroupKey) {
  return RowLookup::Shared(SingleData, [&](auto& r) { return GameDB::Find(seasonPassGroupKey, r); });
}

std::shared_ptr<GameSeasonPassCategoryData> GameSeasonPassCategoryData::Find(std::int32_t seasonPassGroupKey) {
  return RowLookup::NewRow<GameSeasonPassCategoryData>([&](auto& r) { return GameDB::Find(seasonPassGroupKey, r); });
}
