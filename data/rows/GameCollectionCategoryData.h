#pragma once

#include <memory>
#include <vector>

#include "data/rows/RowCache.h"
#include "data/store/NullableString.h"
#include "data/tables/GameCollectionCategoryDataFields.h"

// The categories of the collections: a cached list, filled and sorted by
// `order` on first use, emptied by the framework's clear-all.
class GameCollectionCategoryData : public GameCollectionCategoryDataFields {
 public:
  using Ptr = std::shared_ptr<GameCollectionCategoryData>;
  using ConstPtr = std::shared_ptr<const GameCollectionCategoryData>;
  using ConstList = RowCache<GameCollectionCategoryData>::List;

  static constexpr std::size_t kCacheCapacity = 10;

  static RowCache<GameCollectionCategoryData> _cachedData;

  static const ConstList& GetCache();
  // The first cached category of that code; null for none or "" without
  // touching the cache.
  static ConstPtr Find(const NullableString& category);
  // New rows of every category in store order, unsorted and not cached.
  static std::vector<Ptr> FindAll();
  static void Clear() { _cachedData.Clear(); }

 private:
  // Fills the cached list from the store and sorts it by `order`, when it
  // holds no row.
  static void InitData();
};
