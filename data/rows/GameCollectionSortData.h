#pragma once

#include <cstdint>
#include <memory>

#include "data/rows/RowCache.h"
#include "data/tables/GameCollectionSortDataFields.h"

// The sorts (second level) of the collections: a cached list, filled and
// sorted by `order` on first use, emptied by the framework's clear-all.
class GameCollectionSortData : public GameCollectionSortDataFields {
 public:
  using ConstPtr = std::shared_ptr<const GameCollectionSortData>;
  using ConstList = RowCache<GameCollectionSortData>::List;

  static constexpr std::size_t kCacheCapacity = 25;

  static RowCache<GameCollectionSortData> _cachedData;

  static const ConstList& GetCache();
  static ConstPtr Find(std::int32_t key);
  static void Clear() { _cachedData.Clear(); }

 private:
  // Fills the cached list from the store and sorts it by `order`, when it
  // holds no row.
  static void InitData();
};
