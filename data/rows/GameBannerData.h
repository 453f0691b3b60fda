#pragma once

#include <cstdint>
#include <memory>

#include "data/tables/GameBannerDataFields.h"

// A banner of the cash shop.
class GameBannerData : public GameBannerDataFields {
 public:
  // Caller-row lookup: `Out` (a new row when it holds none) holds the row on
  // a hit; on a miss false and `Out` untouched.
  static bool Find(std::int32_t key, std::shared_ptr<GameBannerData>& Out);
};
