/*
 * Fetches a season pass's experience row from GameDB by group key. Two passes can't be compared
 * through Find_Single, as both pointers would lead to SingleData; Find gives separate rows.
 */
#include "data/rows/GameSeasonPassExpData.h"

#include "data/rows/RowLookup.h"
#include "data/store/GameDB.h"

std::shared_ptr<GameSeasonPassExpData> GameSeasonPassExpData::SingleData =
    std::make_shared<GameSeasonPassExpData>();

std::shared_ptr<GameSeasonPassExpData> GameSeasonPassExpData::Find_Single(std::int32_t groupKey) {
  return RowLookup::Shared(SingleData, [&](auto& r) { return GameDB::Find(groupKey, r); });
}

std::shared_ptr<GameSeasonPassExpData> GameSeasonPassExpData::Find(std::int32_t groupKey) {
  return RowLookup::NewRow<GameSeasonPassExpData>([&](auto& r) { return GameDB::Find(groupKey, r); });
}
