#pragma once

#include <cstdint>
#include <string>

class GameExchangeSubFilterData;

// One sub filter of the exchange search: an extra stat the selected item
// can carry, and whether the player chose it.
class FilterSubOption {
 public:
  FilterSubOption() = default;
  // From a sub filter row, not chosen; the defaults without a row.
  explicit FilterSubOption(const GameExchangeSubFilterData* row);
  // A copy of another option; the defaults without one.
  explicit FilterSubOption(const FilterSubOption* other);

  // Copies the four fields of a given target; nothing without one.
  void Copy(const FilterSubOption* target);

  std::int32_t _statViewKey = 0;
  std::string _statName;
  std::int32_t _order = 0;
  bool _value = false;
};
