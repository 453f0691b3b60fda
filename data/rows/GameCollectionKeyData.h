#pragma once

#include <cstdint>
#include <memory>

#include "data/tables/GameCollectionKeyDataFields.h"

// One collection: its sort, title, stat bonus, limited period and power.
class GameCollectionKeyData : public GameCollectionKeyDataFields {
 public:
  using Ptr = std::shared_ptr<GameCollectionKeyData>;

  static Ptr SingleData;

  // The shared row, or null; the next call overwrites what it returned.
  static Ptr Find(std::int32_t key);
};
