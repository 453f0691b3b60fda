#pragma once

#include <array>
#include <cstdint>

// One item of a dye request: its id and the colour value of each part.
struct ReqChangeColorItemData {
  std::int64_t itemId = 0;
  std::array<std::uint32_t, 3> targetColorArray{};
};
