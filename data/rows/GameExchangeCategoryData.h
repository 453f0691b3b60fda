#pragma once

#include <memory>
#include <vector>

#include "data/rows/RowCache.h"
#include "data/tables/GameExchangeCategoryDataFields.h"

// A sub category of the market under its main category (rows of equal
// category_1 form one main category, in the order they first appear).
class GameExchangeCategoryData : public GameExchangeCategoryDataFields {
 public:
  using List = std::vector<std::shared_ptr<GameExchangeCategoryData>>;

  static RowCache<GameExchangeCategoryData> _cachedData;

  // The cached list itself, read from the store when it holds no row.
  static const RowCache<GameExchangeCategoryData>::List& GetCache();
  // Empties the cached list.
  static void Clear();
  // Every row, each a new row, read from the store on each call.
  static List FindAll();
};
