#pragma once

#include <cmath>

// Rounding a float to a number of decimals, halves to even.
class floatExtensionMethods {
 public:
  static float Round(float value, int num) {
    double scale = std::pow(10.0, num);
    return static_cast<float>(std::nearbyint(static_cast<double>(value) * scale) / scale);
  }
};
