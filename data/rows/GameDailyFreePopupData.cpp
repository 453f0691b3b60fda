/*
 * Offers the same lookup by key in two forms. Find suits a caller that keeps the row, while
 * FindSingle suits one that reads it at once and saves an allocation.
 */
#include "data/rows/GameDailyFreePopupData.h"

#include "data/rows/RowLookup.h"
#include "data/store/GameDB.h"

std::shared_ptr<GameDailyFreePopupData> GameDailyFreePopupData::SingleData =
    std::make_shared<GameDailyFreePopupData>();

std::shared_ptr<GameDailyFreePopupData> GameDailyFreePopupData::Find(std::int32_t key) {
  return RowLookup::NewRow<GameDailyFreePopupData>([&](auto& r) { return GameDB::Find(key, r); });
}

std::shared_ptr<GameDailyFreePopupData> GameDailyFreePopupData::FindSingle(std::int32_t key) {
  return RowLookup::Shared(SingleData, [&](auto& r) { return GameDB::Find(key, r); });
}
