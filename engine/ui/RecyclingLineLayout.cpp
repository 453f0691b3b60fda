/*
 * Converts between scroll offsets, lines and cells by plain arithmetic on pitch, step and perLine.
 */
#include "engine/ui/RecyclingLineLayout.h"

#include <algorithm>
#include <cmath>

namespace engine {

int RecyclingLineLayout::FitAcross(float room, float cell, float gap) {
  if (cell + gap <= 0.0f) return 1;
  // The last cell needs no gap, so one is added to the room: 320 with cells of 100 and gaps of 10
  // gives 330 / 110 = 3.
  return std::max(1, static_cast<int>(std::floor((room + gap) / (cell + gap))));
}

int RecyclingLineLayout::LinesIn(float view) const {
  return pitch > 0.0f ? static_cast<int>(std::ceil(view / pitch)) : 0;
}

int RecyclingLineLayout::FirstLineAt(float offset) const {
  const float line = offset / pitch;
  // A zero pitch divides to infinity or NaN, neither of which may be cast to int.
  if (!std::isfinite(line)) return 0;
  return std::max(0, static_cast<int>(std::floor(line)));
}

int RecyclingLineLayout::LastLineAt(float offset, float view, int lines) const {
  if (!(pitch > 0.0f)) return lines - 1;
  return std::min(lines - 1, static_cast<int>(std::floor((offset + view) / pitch)));
}

float RecyclingLineLayout::JumpOffset(int index, float maxOffset) const {
  return std::clamp(LineStart(LineOf(index)), 0.0f, std::max(0.0f, maxOffset));
}

}  // namespace engine
