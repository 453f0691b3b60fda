#pragma once

#include <cmath>

// The two easing curves the list widgets use, in single
// precision exactly as specified (so a curve reaches 1 only where float
// rounding makes it so).
namespace UIEasing {

// 1 when k equals 1 exactly, else 1 - 2^(-10k).
inline float ExponentialOut(float k) { return k == 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * k); }

// (k - 1)^5 + 1.
inline float QuinticOut(float k) {
  const float m = k - 1.0f;
  return m * m * m * m * m + 1.0f;
}

}  // namespace UIEasing
