#pragma once

#include <cstdint>
#include <memory>

#include "data/tables/GameSeasonPassExpDataFields.h"

// The experience of each level of a season pass (needExps[n] for level n),
// by the pass's group.
class GameSeasonPassExpData : public GameSeasonPassExpDataFields {
 public:
  static std::shared_ptr<GameSeasonPassExpData> SingleData;

  // The shared row, overwritten by the next hit; null on a miss.
  static std::shared_ptr<GameSeasonPassExpData> Find_Single(std::int32_t groupKey);
  // A new row; null on a miss.
  static std::shared_ptr<GameSeasonPassExpData> Find(std::int32_t groupKey);
};
