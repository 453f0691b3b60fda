/*
 * Reads cash shop category rows, either one by page number through a hashed text key or several by
 * a key the caller already has.
 */
#include "data/rows/GameCashCategoryData.h"

#include <string>

#include "data/rows/RowKeys.h"
#include "data/rows/RowLookup.h"
#include "data/store/GameDB.h"
#include "util/StringHelpers.h"

std::shared_ptr<GameCashCategoryData> GameCashCategoryData::Find(std::int32_t page) {
  // Page 3 hashes the text "CASHSHOP_CATEGORY_3".
  const std::int32_t key = RowKeys::Hash(StringHelpers::Upper("CASHSHOP_CATEGORY_" + std::to_string(page)));
  return RowLookup::NewRow<GameCashCategoryData>([&](auto& r) { return GameDB::Find(key, r); });
}

bool GameCashCategoryData::FindAllByKey(std::int32_t key, List& results) { return GameDB::FindAllByKey(key, results); }
