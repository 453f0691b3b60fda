#pragma once

#include <cstdint>
#include <memory>

#include "features/minigames/arcade/ArcadeSprite.h"

// The common head of a layer's image, shape and text items.
struct DAT_LAYER_BASE {
  std::int16_t iLayerIndex = 0;
  std::int16_t iReserved = 0;
  std::int16_t iX = 0;
  std::int16_t iY = 0;
  // The picture made for the item when its object is first shown; shared
  // with the module that made it.
  std::shared_ptr<ArcadeSprite> sprite;
};
