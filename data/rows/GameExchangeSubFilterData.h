#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "data/rows/RowCache.h"
#include "data/store/NullableString.h"
#include "data/tables/GameExchangeSubFilterDataFields.h"

// A stat sub filter of the market offered for an item type.
class GameExchangeSubFilterData : public GameExchangeSubFilterDataFields {
 public:
  using List = std::vector<std::shared_ptr<GameExchangeSubFilterData>>;

  static RowCache<GameExchangeSubFilterData> _cachedData;

  // The cached list itself, read from the store when it holds no row.
  static const RowCache<GameExchangeSubFilterData>::List& GetCache();
  // Empties the cached list.
  static void Clear();
  // Every row, each a new row, read from the store on each call.
  static List FindAll();
  // Appends the sub filters of an item type to `result` (made when it is
  // none); false, with no query and `result` untouched, for a none or empty
  // item type.
  static bool FindAll(const NullableString& item_type, std::optional<List>& result);
};
