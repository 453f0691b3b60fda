/*
 * Derives a grid's pixel size from its item count and cell size, capping both directions and
 * leaving the excess to scrolling.
 */
#include "ui/widgets/rewards/RewardGridLayout.h"

#include <algorithm>

namespace {
constexpr float kMargin = 12.0f;
}

RewardGridLayout RewardGridLayout::Measure(int count, engine::Vector2 cell, int maxColumn, int maxRow) {
  RewardGridLayout layout;
  // Rounds up: 7 items in 5 columns take 2 rows, and no items still take 1.
  const int rows = std::clamp((count + maxColumn - 1) / maxColumn, 1, maxRow);
  layout.height = cell.y * static_cast<float>(rows) + kMargin;
  layout.width = cell.x * static_cast<float>(std::clamp(count, 0, maxColumn)) + kMargin;
  layout.scrolls = count > maxColumn * maxRow;
  return layout;
}
