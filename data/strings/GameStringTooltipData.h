#pragma once

#include <memory>

#include "data/store/NullableString.h"
#include "data/tables/GameStringTooltipDataFields.h"

// A tooltip template: five slots telling where the numbers of a format text
// come from (see GameStringData's tooltip builders).
class GameStringTooltipData : public GameStringTooltipDataFields {
 public:
  static std::shared_ptr<GameStringTooltipData> SingleData;

  // The shared row filled with the template `key`; null when there is none.
  static std::shared_ptr<GameStringTooltipData> Find_Single(const NullableString& key);
  // A new row of the template `key`; null when there is none.
  static std::shared_ptr<GameStringTooltipData> Find(const NullableString& key);

  // Slot n (0 to 4) of the template, by its members.
  struct Slot {
    std::int32_t icon;
    const NullableString& iconColor;
    std::int32_t tableKey;
    const NullableString& tableValue;
    const NullableString& tableType;
    const NullableString& textColor;
    std::int32_t numKey;
  };
  Slot GetSlot(int n) const;
};
