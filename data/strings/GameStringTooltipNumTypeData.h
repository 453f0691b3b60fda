#pragma once

#include <cstdint>
#include <memory>

#include "data/tables/GameStringTooltipNumTypeDataFields.h"

// A tooltip number type: the scaling marker and unit text of a number.
class GameStringTooltipNumTypeData : public GameStringTooltipNumTypeDataFields {
 public:
  static std::shared_ptr<GameStringTooltipNumTypeData> SingleData;

  // The shared row filled with the number type `numKey`; null when there is none.
  static std::shared_ptr<GameStringTooltipNumTypeData> Find_Single(std::int32_t numKey);
};
