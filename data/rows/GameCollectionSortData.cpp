#include "data/rows/GameCollectionSortData.h"

#include <algorithm>

#include "data/store/GameDB.h"

RowCache<GameCollectionSortData> GameCollectionSortData::_cachedData(GameCollectionSortData::kCacheCapacity);

const GameCollectionSortData::ConstList& GameCollectionSortData::GetCache() {
  if (_cachedData.Rows().empty()) {
    _cachedData.Fill([](std::vector<std::shared_ptr<GameCollectionSortData>>& rows) { GameDB::FindAll(rows); });
    auto& rows = _cachedData.MutableList();
    std::stable_sort(rows.begin(), rows.end(), [](const ConstPtr& a, const ConstPtr& b) { return a->order < b->order; });
  }
  return _cachedData.Rows();
}

GameCollectionSortData::ConstPtr GameCollectionSortData::Find(std::int32_t key) {
  GetCache();
  return _cachedData.First([key](const GameCollectionSortData& r) { return r.key == key; });
}
