#pragma once

#include <cstdint>
#include <memory>

#include "data/rows/RowCache.h"
#include "data/tables/GamePictorialFilterDataFields.h"

// The categories (filters) of the pictorial book, preloaded.
class GamePictorialFilterData : public GamePictorialFilterDataFields {
 public:
  using ConstPtr = std::shared_ptr<const GamePictorialFilterData>;
  using ConstList = RowCache<GamePictorialFilterData>::List;

  static constexpr std::size_t kCacheCapacity = 5;

  static RowCache<GamePictorialFilterData> CachedData;

  static void ReadAll();
  // The first preloaded row with the key; never asks the store.
  static ConstPtr Find(std::int32_t key);
  static const ConstList& GetCache() { return CachedData.Rows(); }
  static void Clear() { CachedData.Clear(); }
};
