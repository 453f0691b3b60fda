#pragma once

#include <memory>
#include <vector>

#include "data/tables/GameAutoRegistAdjustFields.h"

// One attribution event registered at start for an event kind (write type)
// and an origin key.
class GameAutoRegistAdjust : public GameAutoRegistAdjustFields {
 public:
  using Ptr = std::shared_ptr<GameAutoRegistAdjust>;

  static constexpr std::size_t kListCapacity = 100;

  // New rows in store order; never null.
  static std::vector<Ptr> FindAll();
};
