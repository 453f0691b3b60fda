#pragma once

#include <vector>

#include "features/exchange/exchange/model/CategoryData.h"

// A main category of the exchange search with its sub categories.
struct CategoryGroupInfo {
  CategoryData _mainCategory;
  std::vector<CategoryData> _subCategoryList;
};
