#pragma once

#include "engine/math/Vector3.h"
#include "util/floatExtensionMethods.h"

// Rounding each coordinate to a number of decimals, halves to even.
class Vector3ExtesionMethods {
 public:
  static engine::Vector3 Round(const engine::Vector3& vec, int num) {
    return {floatExtensionMethods::Round(vec.x, num), floatExtensionMethods::Round(vec.y, num),
            floatExtensionMethods::Round(vec.z, num)};
  }
};
