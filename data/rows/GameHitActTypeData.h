#pragma once

#include <cstdint>
#include <memory>

#include "data/rows/SharedRow.h"
#include "data/tables/GameHitActTypeDataFields.h"

// How a model reacts when hit (milliseconds and thousandths, scaled by 0.001).
class GameHitActTypeData : public GameHitActTypeDataFields {
 public:
  using Ptr = std::shared_ptr<GameHitActTypeData>;

  static SharedRow<GameHitActTypeData> SingleData;

  static Ptr FindSingle(std::int32_t key);
};
