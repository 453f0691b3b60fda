/*
 * Preloads the stat groups and tracks the highest tab and order while doing so; Find then scans
 * the kept rows.
 */
#include "data/rows/GameStatGroupData.h"

#include <algorithm>

#include "data/store/GameDB.h"

RowCache<GameStatGroupData> GameStatGroupData::CachedData;
std::int32_t GameStatGroupData::_highNumberOfOrder = GameStatGroupData::kNoMaximum;
std::int32_t GameStatGroupData::_highNumberOfTab = GameStatGroupData::kNoMaximum;

void GameStatGroupData::ReadAll() {
  CachedData.Fill([](std::vector<std::shared_ptr<GameStatGroupData>>& rows) { GameDB::FindAll(rows); });
  // Starting from -100000, tabs 1, 3 and 2 leave 3. A second ReadAll without Clear keeps an older,
  // higher maximum; an empty table leaves -100000.
  for (const auto& row : CachedData.Rows()) {
    _highNumberOfTab = std::max(_highNumberOfTab, row->tabID);
    _highNumberOfOrder = std::max(_highNumberOfOrder, row->order);
  }
}

void GameStatGroupData::Clear() {
  CachedData.Clear();
  _highNumberOfOrder = kNoMaximum;
  _highNumberOfTab = kNoMaximum;
}

GameStatGroupData::ConstPtr GameStatGroupData::Find(std::int32_t id) {
  return CachedData.First([id](const GameStatGroupData& r) { return r.groupID == id; });
}
