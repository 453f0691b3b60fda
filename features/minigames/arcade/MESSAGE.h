#pragma once

#include <cstdint>
#include <optional>
#include <utility>

// Kinds of the arcade engine's input events.
enum class eMessageType : std::uint32_t {
  WM_KEYDOWN = 1,
  WM_KEYUP = 2,
  WM_LBUTTONDOWN = 3,
  WM_LBUTTONUP = 4,
};

// One input event: the kind, the single key bit that changed, and for the
// touch messages the touch position in game screen pixels.
struct MESSAGE {
  std::uint32_t wType = 0;
  std::uint32_t wParam = 0;
  std::optional<std::pair<float, float>> lParam;
};
