/*
 * Declares the tier lookups for item switches.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "data/rows/SharedRow.h"
#include "data/tables/GameItemSwitchFields.h"

// An item switch by tier.
class GameItemSwitch : public GameItemSwitchFields {
 public:
  using Ptr = std::shared_ptr<GameItemSwitch>;

  static SharedRow<GameItemSwitch> SingleData;

  static Ptr Find(std::int32_t tier);
  // Uses SingleData, so take Find for a row that must outlast the next lookup.
  static Ptr FindSingle(std::int32_t tier);
};
