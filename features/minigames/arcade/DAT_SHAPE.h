/*
 * Adds type, fill, colours and size to the common layer item, which supplies the position and the
 * sprite.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "features/minigames/arcade/DAT_LAYER_BASE.h"

// A box with a one-pixel outline.
struct DAT_SHAPE : DAT_LAYER_BASE {
  std::uint8_t bType = 0;
  std::uint8_t bNoFill = 0;
  std::uint8_t bFillColor = 0;
  std::uint8_t bLineColor = 0;
  std::int32_t iSizeX = 0;
  std::int32_t iSizeY = 0;

  std::unique_ptr<DAT_SHAPE> Clone() const;
};
