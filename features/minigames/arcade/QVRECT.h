#pragma once

#include <cstdint>

// A screen rectangle: left, top, right, bottom in pixels.
struct QVRECT {
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t x2 = 0;
  std::int32_t y2 = 0;
};
