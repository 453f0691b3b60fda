#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "data/tables/GameCashShopProductKeyDataFields.h"

// The platform store product ids behind a product's ProductKey.
class GameCashShopProductKeyData : public GameCashShopProductKeyDataFields {
 public:
  static std::shared_ptr<GameCashShopProductKeyData> SingleData;

  // Caller-row lookup: `Out` (a new row when it holds none) holds the row on
  // a hit; on a miss false and `Out` untouched.
  static bool Find(std::int32_t key, std::shared_ptr<GameCashShopProductKeyData>& Out);
  // A new row; null on a miss.
  static std::shared_ptr<GameCashShopProductKeyData> Find(std::int32_t key);
  // The shared row, overwritten by the next hit; null on a miss.
  static std::shared_ptr<GameCashShopProductKeyData> FindSingle(std::int32_t key);
  // Every row, each a new row.
  static std::vector<std::shared_ptr<GameCashShopProductKeyData>> FindAll();
};
