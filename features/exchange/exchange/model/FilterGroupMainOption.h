#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One main filter group of the exchange search: the options of one kind
// ("tier", "rarity", "enchant", "attribute" or "skill") in table order and
// the ones the player chose (none chosen means all).
class FilterGroupMainOption {
 public:
  FilterGroupMainOption() = default;
  explicit FilterGroupMainOption(std::string filterType) : _filterType(std::move(filterType)) {}

  // Takes the kind and copies of the three lists of the target; nothing
  // without one.
  void Copy(const FilterGroupMainOption* target);
  void ClearSelectOptions() { _optionValues.clear(); }
  // Whether the group narrows a search: some, but not all, options chosen.
  bool Restricts() const;

  std::string _filterType;
  std::vector<std::int32_t> _optionList;
  std::vector<std::string> _optionStringList;
  std::vector<std::int32_t> _optionValues;
};
