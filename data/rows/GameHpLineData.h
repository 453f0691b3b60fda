#pragma once

#include <cstdint>
#include <memory>

#include "data/tables/GameHpLineDataFields.h"

// The number of HP gauge lines of a class's line type at a level.
class GameHpLineData : public GameHpLineDataFields {
 public:
  using Ptr = std::shared_ptr<GameHpLineData>;

  static Ptr Find(std::int32_t key);
  // 1000000 + 10000 x hpGaugeLineType + level, the key of the row.
  static std::int32_t MakeKey(std::int32_t hpGaugeLineType, std::int32_t level) {
    return 1000000 + 10000 * hpGaugeLineType + level;
  }
};
