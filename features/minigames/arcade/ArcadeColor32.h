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

// A renderer tint: each channel 0 to 1.
struct ArcadeColorF {
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;

  friend bool operator==(const ArcadeColorF&, const ArcadeColorF&) = default;
};
