#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "data/rows/GuardedRowPool.h"
#include "data/tables/GameShopItemDataFields.h"

// A product of an in-game shop. Rows come from a pool that grows 30 rows at
// a time; a caller gives a row back with RELEASE when done, or keeps it.
class GameShopItemData : public GameShopItemDataFields {
 public:
  static constexpr std::size_t kPoolBlock = 30;
  static constexpr std::size_t kPoolRoom = 60;

  static GuardedRowPool<GameShopItemData> POOLS;

  // The row at the front of the pool.
  static std::shared_ptr<GameShopItemData> GET();
  // Gives a row back to the end of the pool; a row that is in the pool
  // already (or none) is refused with a warning, so that it can never be
  // handed to two callers.
  static void RELEASE(std::shared_ptr<GameShopItemData> data);
  // A pool row holding the product; null on a miss (the row goes back to
  // the pool).
  static std::shared_ptr<GameShopItemData> Find(std::int32_t uid);
};
