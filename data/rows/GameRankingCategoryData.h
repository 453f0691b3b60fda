#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "data/rows/GameRankKeyInfoData.h"
#include "data/rows/RowCache.h"
#include "data/store/NullableString.h"
#include "data/tables/GameRankingCategoryDataFields.h"

// The categories (tabs) of the ranking window, preloaded and kept in
// `order`; each lists its rankings in three parallel arrays.
class GameRankingCategoryData : public GameRankingCategoryDataFields {
 public:
  using ConstPtr = std::shared_ptr<const GameRankingCategoryData>;
  using ConstList = RowCache<GameRankingCategoryData>::List;

  static constexpr std::size_t kCacheCapacity = 10;

  static RowCache<GameRankingCategoryData> CachedData;

  // The start-up preload: every row sorted by `order`, and, when none are
  // kept yet, the tab name keys of those rows.
  static void ReadAll();
  // The categories, filled and sorted on first use when the preload has not
  // run (the tab name keys are left as they are).
  static const ConstList& GetCache();
  static void Clear();
  // categoryNameKey of each category in list order; none before the first
  // preload and after Clear.
  static const std::optional<std::vector<NullableString>>& GetTabNameKeys() { return TabNameKeys; }
  static ConstPtr Find(std::int32_t key);
  // The category that lists rankKey first in order, at its first place;
  // false with result none when no category lists it.
  static bool FindByRankKeyInfo(std::int32_t rankKey, std::shared_ptr<GameRankKeyInfoData>& result);

 private:
  static void FillSorted();
  static std::optional<std::vector<NullableString>> TabNameKeys;
};
