#pragma once

#include <cstdint>
#include <memory>

#include "data/tables/GameHousingSizeDataFields.h"

// One land size of the private land and the land level it needs.
class GameHousingSizeData : public GameHousingSizeDataFields {
 public:
  using Ptr = std::shared_ptr<GameHousingSizeData>;

  static Ptr SingleData;

  static Ptr FindSingle(std::int32_t key);
};
