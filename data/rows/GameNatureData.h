/*
 * Declares a cache of level rows with its loading, lookup and clearing.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "data/rows/RowCache.h"
#include "data/tables/GameNatureDataFields.h"

// The PK tendency levels with their names and colours, preloaded.
class GameNatureData : public GameNatureDataFields {
 public:
  using ConstPtr = std::shared_ptr<const GameNatureData>;
  using ConstList = RowCache<GameNatureData>::List;

  static constexpr std::size_t kCacheCapacity = 10;

  static RowCache<GameNatureData> CachedData;

  static void ReadAll();
  static ConstPtr Find(std::int32_t nature_lv);
  // Hands out the cache's own list by reference, not a copy, so do not hold on to it across
  // ReadAll or Clear.
  static const ConstList& GetCache() { return CachedData.Rows(); }
  static void Clear() { CachedData.Clear(); }
};
