#pragma once

#include <cstdint>
#include <memory>

#include "data/rows/RowCache.h"
#include "data/tables/GameCashShopUITabKeyDataFields.h"

// A top tab of the cash shop and its pages (pageTypes[i] is the page type
// of pages[i]); preloaded and sorted by top_order.
class GameCashShopUITabKeyData : public GameCashShopUITabKeyDataFields {
 public:
  static RowCache<GameCashShopUITabKeyData> CacheData;

  // Empties the list, reads every tab and sorts them by top_order
  // ascending (tabs of equal order keep the store's order).
  static void ReadAll();
  static void Clear();
  // The preloaded list itself.
  static const RowCache<GameCashShopUITabKeyData>::List& GetCache();
  // The preloaded tab of that key (null when none); before the preload, a
  // new row read from the store (null on a miss).
  static std::shared_ptr<const GameCashShopUITabKeyData> Find(std::int32_t key);
};
