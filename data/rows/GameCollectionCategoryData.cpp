/*
 * Keeps the collection categories in a list sorted by order, which GetCache and Find fill on first
 * need through InitData. FindAll leaves that list alone and returns new rows from the store.
 */
#include "data/rows/GameCollectionCategoryData.h"

#include "data/rows/TextMatch.h"
#include "data/store/GameDB.h"

RowCache<GameCollectionCategoryData> GameCollectionCategoryData::_cachedData(GameCollectionCategoryData::kCacheCapacity);

void GameCollectionCategoryData::InitData() {
  // Keeps a filled list from being read twice; a table without rows is asked again on each call.
  if (!_cachedData.Rows().empty()) return;
  _cachedData.FillSorted([](std::vector<std::shared_ptr<GameCollectionCategoryData>>& rows) { GameDB::FindAll(rows); },
                         &GameCollectionCategoryData::order);
}

const GameCollectionCategoryData::ConstList& GameCollectionCategoryData::GetCache() {
  InitData();
  return _cachedData.Rows();
}

GameCollectionCategoryData::ConstPtr GameCollectionCategoryData::Find(const NullableString& category) {
  // A missing or empty name returns before the list is loaded.
  if (category.IsNullOrEmpty()) return nullptr;
  InitData();
  return _cachedData.First([&](const GameCollectionCategoryData& r) { return TextMatch::SameText(r.category, category); });
}

std::vector<GameCollectionCategoryData::Ptr> GameCollectionCategoryData::FindAll() {
  std::vector<Ptr> rows;
  GameDB::FindAll(rows);
  return rows;
}
