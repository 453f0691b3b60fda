#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "features/exchange/exchange/model/CategoryType.h"

// One entry of the exchange search's category tree. `_isSelected` is, for a
// main category, whether its group is open, for the others whether it is
// the current category.
struct CategoryData {
  std::int32_t _key = 0;  // the category row key of a sub category; 0 for the others
  CategoryType _categoryType = CategoryType::All;
  bool _isSelected = false;
  std::string _name;  // text key of the title
  // The item types of a sub category; none for the others.
  std::optional<std::vector<std::string>> _item_type_array;
};
