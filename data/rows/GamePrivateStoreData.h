#pragma once

#include <cstdint>
#include <memory>

#include "data/rows/RowCache.h"
#include "data/tables/GamePrivateStoreDataFields.h"

// The private shop time (seconds) that one ticket item buys; preloaded.
class GamePrivateStoreData : public GamePrivateStoreDataFields {
 public:
  static RowCache<GamePrivateStoreData> CachedData;

  static void ReadAll();
  static void Clear();
  // The first preloaded row whose ticketItem equals `key`; null when none.
  static std::shared_ptr<const GamePrivateStoreData> Find(std::int32_t key);
};
