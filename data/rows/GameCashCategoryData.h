#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "data/tables/GameCashCategoryDataFields.h"

// The category row of a cash shop page (titles, texts, page type,
// background, top bar resources, discount tag), under the hash of
// upper-cased "CASHSHOP_CATEGORY_<page>".
class GameCashCategoryData : public GameCashCategoryDataFields {
 public:
  using List = std::vector<std::shared_ptr<GameCashCategoryData>>;

  // A new row; null on a miss.
  static std::shared_ptr<GameCashCategoryData> Find(std::int32_t page);
  // Appends the rows of a category key (new rows, the list not emptied
  // first); always true.
  static bool FindAllByKey(std::int32_t key, List& results);
};
