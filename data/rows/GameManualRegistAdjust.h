#pragma once

#include <cstdint>
#include <memory>

#include "data/tables/GameManualRegistAdjustFields.h"

// One attribution event that client code reports by a manual key.
class GameManualRegistAdjust : public GameManualRegistAdjustFields {
 public:
  using Ptr = std::shared_ptr<GameManualRegistAdjust>;

  // Into the caller's row (a new one when it holds none): true on a hit, the
  // row untouched on a miss.
  static bool Find(std::int32_t key, Ptr& Out);
};
