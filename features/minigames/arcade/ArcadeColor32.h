#pragma once

#include <cstdint>

// One 8-bit RGBA colour of the arcade engine's pictures.
struct ArcadeColor32 {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  friend bool operator==(const ArcadeColor32&, const ArcadeColor32&) = default;
};
