#pragma once

#include <cstdint>

namespace PrivateLand {

// The integer rounding of the housing geometry: to the nearest integer,
// exact halves to the even neighbour (2.5 -> 2, -2.5 -> -2, 3.5 -> 4); a
// value that does not fit in 32 bits (or is not a number) becomes the
// smallest 32-bit integer.
class TileRounding {
 public:
  static std::int32_t ToInt(double value);
  // A product formed in single precision and rounded in double precision.
  static std::int32_t ProductToInt(float a, float b);
  // Rounded to 3 decimals, halves to even on the scaled value.
  static float ToThreeDecimals(float value);
};

}  // namespace PrivateLand
