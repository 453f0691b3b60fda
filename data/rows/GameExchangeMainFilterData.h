#pragma once

#include <memory>
#include <vector>

#include "data/rows/RowCache.h"
#include "data/tables/GameExchangeMainFilterDataFields.h"

// An option of a main filter of the market (rows of equal type form one
// filter, in the order they first appear).
class GameExchangeMainFilterData : public GameExchangeMainFilterDataFields {
 public:
  using List = std::vector<std::shared_ptr<GameExchangeMainFilterData>>;

  static RowCache<GameExchangeMainFilterData> _cachedData;

  // The cached list itself, read from the store when it holds no row.
  static const RowCache<GameExchangeMainFilterData>::List& GetCache();
  // Empties the cached list.
  static void Clear();
  // Every row, each a new row, read from the store on each call.
  static List FindAll();
};
