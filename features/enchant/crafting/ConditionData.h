#pragma once

#include <string>

// The cultural condition of a recipe, or the player's own culture beside
// it: which parts count (flags) and their values.
struct ConditionData {
  enum class ConditionType : int { Continent = 2, Language = 4, All = 6 };

  ConditionType _conditionType = ConditionType::All;
  std::string _continent;
  std::string _language;

  bool Has(ConditionType part) const { return (static_cast<int>(_conditionType) & static_cast<int>(part)) != 0; }
};
