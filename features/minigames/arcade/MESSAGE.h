#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "features/minigames/arcade/eMessageType.h"

// One input event: the kind, the single key bit that changed, and for the
// touch messages the touch position in game screen pixels.
struct MESSAGE {
  std::uint32_t wType = 0;
  std::uint32_t wParam = 0;
  std::optional<std::pair<float, float>> lParam;
};
