#pragma once

#include <memory>

#include "features/minigames/arcade/DAT_LAYER_BASE.h"

// A picture of the pack's numbered pictures.
struct DAT_IMAGE : DAT_LAYER_BASE {
  std::int16_t iImageIndex = 0;
  std::int16_t iReserved1 = 0;

  std::unique_ptr<DAT_IMAGE> Clone() const;
};
