/*
 * Looks up one reward level of a daily tower attack through a shared row.
 */
#include "data/rows/GameTowerContentsDailyData.h"

#include "data/rows/RowLookup.h"
#include "data/store/GameDB.h"

GameTowerContentsDailyData::Ptr GameTowerContentsDailyData::SingleData = std::make_shared<GameTowerContentsDailyData>();

GameTowerContentsDailyData::Ptr GameTowerContentsDailyData::Find_Single(std::int32_t towerAtkkeyDaily,
                                                                        std::int32_t rewardLv) {
  // Both numbers together select the row; copy what is needed before the next call overwrites it.
  return RowLookup::Shared(SingleData, [=](Ptr& row) { return GameDB::Find(towerAtkkeyDaily, rewardLv, row); });
}
