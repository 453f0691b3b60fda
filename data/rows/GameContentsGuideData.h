#pragma once

#include <cstdint>
#include <memory>

#include "data/tables/GameContentsGuideDataFields.h"

// One icon of the power-up guide popup with its jump button.
class GameContentsGuideData : public GameContentsGuideDataFields {
 public:
  using Ptr = std::shared_ptr<GameContentsGuideData>;

  // A new row, or null.
  static Ptr Find(std::int32_t key);
};
