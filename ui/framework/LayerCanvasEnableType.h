#pragma once

#include <cstdint>

namespace Core::UI {

// The independent reasons for which a layer may be hidden; a layer is
// enabled only while all four bits are set.
enum LayerCanvasEnableType : std::int32_t {
  DEFAULT = 4,
  SLEEP_MODE = 8,
  PHOTO_MODE = 16,
  DRAW_REWARD = 32,
  ALL = 60,
};

}  // namespace Core::UI
