#pragma once

#include "engine/math/Vector2.h"

// The size of a reward grid: as many columns as items up to the widest
// row, rows up to the tallest grid, each side plus a 12-pixel margin; the
// grid scrolls once the items do not fit.
struct RewardGridLayout {
  float width = 0.0f;
  float height = 0.0f;
  bool scrolls = false;

  static RewardGridLayout Measure(int count, engine::Vector2 cell, int maxColumn, int maxRow);
};
