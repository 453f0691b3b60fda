#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "data/rows/RowCache.h"
#include "data/tables/GameCashShopPageItemDataFields.h"

// The list item templates that a cash shop page pre-makes
// (itemCounts[i] instances of itemPaths[i]); preloaded.
class GameCashShopPageItemData : public GameCashShopPageItemDataFields {
 public:
  static RowCache<GameCashShopPageItemData> CachedData;

  static void ReadAll();
  static void Clear();
  // The preloaded row of a page; null when none (also before the preload).
  static std::shared_ptr<const GameCashShopPageItemData> Find(std::int32_t page);
  // Every row, each a new row, read from the store.
  static std::vector<std::shared_ptr<GameCashShopPageItemData>> FindAll();
};
