#pragma once

#include <cstdint>
#include <memory>

#include "data/tables/GameDeathPenaltyFields.h"

// The item and count that cure the death penalty at one character level.
class GameDeathPenalty : public GameDeathPenaltyFields {
 public:
  using Ptr = std::shared_ptr<GameDeathPenalty>;

  static Ptr SingleData;

  static Ptr Find(std::int32_t level);
  static Ptr FindSingle(std::int32_t level);
};
