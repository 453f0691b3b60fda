#pragma once

#include <string>

#include "data/rows/GameItemData.h"
#include "tools/tablebuilder/FixtureTables.h"

// Tests: item rows from a JSON source in a temporary table file, opened for
// GameDB, with the item row cache empty before and after.
class ItemRowTables {
 public:
  explicit ItemRowTables(const std::string& itemsJson) {
    Clear();
    tables_.Add("GameItemData", itemsJson).Open();
  }
  ~ItemRowTables() { Clear(); }

 private:
  static void Clear() {
    GameItemData::CachedData.clear();
    GameItemData::ITEM_QUEUE.Clear();
  }

  tablebuilder::FixtureTables tables_;
};
