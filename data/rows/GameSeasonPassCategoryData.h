#pragma once

#include <cstdint>
#include <memory>

#include "data/tables/GameSeasonPassCategoryDataFields.h"

// A season pass offered in the cash shop (shown when seasonpassOn is 1), by
// its group.
class GameSeasonPassCategoryData : public GameSeasonPassCategoryDataFields {
 public:
  static std::shared_ptr<GameSeasonPassCategoryData> SingleData;

  // The shared row, overwritten by the next hit; null on a miss.
  static std::shared_ptr<GameSeasonPassCategoryData> Find_Single(std::int32_t seasonPassGroupKey);
  // A new row; null on a miss.
  static std::shared_ptr<GameSeasonPassCategoryData> Find(std::int32_t seasonPassGroupKey);
};
