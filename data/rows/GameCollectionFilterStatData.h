#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "data/tables/GameCollectionFilterStatDataFields.h"

// One stat filter of the collection screens.
class GameCollectionFilterStatData : public GameCollectionFilterStatDataFields {
 public:
  using Ptr = std::shared_ptr<GameCollectionFilterStatData>;
  using List = std::vector<Ptr>;

  // New rows in store order; never null.
  static List FindAll();
  static List FindAll(std::int32_t category_key);
};
