#pragma once

#include <array>
#include <cstdint>

// The action file head of the older layout: the same signature bytes,
// format version and announced action count as FCA1_HEAD080, kept as a
// plain record; action files are read through FCA1_HEAD080.
struct FCA1_HEAD {
  std::array<std::uint8_t, 4> headChar{};
  std::int16_t wVersion = 0;
  std::int16_t wActionCnt = 0;
};
