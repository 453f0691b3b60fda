#pragma once

#include <cstdint>

// Kinds of the arcade engine's input events.
enum class eMessageType : std::uint32_t {
  WM_KEYDOWN = 1,
  WM_KEYUP = 2,
  WM_LBUTTONDOWN = 3,
  WM_LBUTTONUP = 4,
};
