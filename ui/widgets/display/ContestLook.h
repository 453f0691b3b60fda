#pragma once

#include "engine/math/Color.h"

// The colours of the arena's and the rankings' code-built screens: panels
// of a dark violet ground, wine-red buttons with their captions.
class ContestLook {
 public:
  static constexpr engine::Color Panel(float alpha = 0.9f) { return {0.12f, 0.1f, 0.18f, alpha}; }
  static constexpr engine::Color kButton{0.45f, 0.2f, 0.25f, 1.0f};
  static constexpr float kLabelFont = 24;
  static constexpr float kCaptionFont = 22;
  static constexpr float kPickerFont = 20;
};
