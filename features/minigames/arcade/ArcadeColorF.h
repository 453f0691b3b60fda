#pragma once

// A renderer tint: each channel 0 to 1.
struct ArcadeColorF {
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;

  friend bool operator==(const ArcadeColorF&, const ArcadeColorF&) = default;
};
