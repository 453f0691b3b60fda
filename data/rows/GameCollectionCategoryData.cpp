#include "data/rows/GameCollectionCategoryData.h"

#include <algorithm>

#include "data/rows/TextMatch.h"
#include "data/store/GameDB.h"

RowCache<GameCollectionCategoryData> GameCollectionCategoryData::_cachedData(GameCollectionCategoryData::kCacheCapacity);

const GameCollectionCategoryData::ConstList& GameCollectionCategoryData::GetCache() {
  if (_cachedData.Rows().empty()) {
    _cachedData.Fill([](std::vector<Ptr>& rows) { GameDB::FindAll(rows); });
    auto& rows = _cachedData.MutableList();
    std::stable_sort(rows.begin(), rows.end(), [](const ConstPtr& a, const ConstPtr& b) { return a->order < b->order; });
  }
  return _cachedData.Rows();
}

GameCollectionCategoryData::ConstPtr GameCollectionCategoryData::Find(const NullableString& category) {
  if (category.IsNullOrEmpty()) return nullptr;
  GetCache();
  return _cachedData.First([&](const GameCollectionCategoryData& r) { return TextMatch::SameText(r.category, category); });
}

std::vector<GameCollectionCategoryData::Ptr> GameCollectionCategoryData::FindAll() {
  std::vector<Ptr> rows;
  GameDB::FindAll(rows);
  return rows;
}
