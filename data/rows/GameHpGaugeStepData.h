#pragma once

#include <cstdint>
#include <memory>

#include "data/rows/SharedRow.h"
#include "data/tables/GameHpGaugeStepDataFields.h"

// The colours of a step (1 .. Count()) of the stepped boss HP gauge.
class GameHpGaugeStepData : public GameHpGaugeStepDataFields {
 public:
  using Ptr = std::shared_ptr<GameHpGaugeStepData>;

  static SharedRow<GameHpGaugeStepData> SingleData;

  static Ptr FindSingle(std::int32_t index);
  static std::int32_t Count();
};
