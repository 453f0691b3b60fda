/*
 * Rounds in double precision and checks the range before narrowing, so callers get a defined
 * result for every input.
 */
#include "features/privateland/scene/geometry/TileRounding.h"

#include <cmath>
#include <limits>

namespace PrivateLand {

std::int32_t TileRounding::ToInt(double value) {
  constexpr std::int32_t kOverflow = std::numeric_limits<std::int32_t>::min();
  if (!std::isfinite(value)) return kOverflow;
  const double rounded = std::nearbyint(value);  // the default mode rounds halves to even
  // The check comes after rounding, so 2147483647.4 still fits; casting a value outside the range
  // would be undefined behaviour.
  if (rounded < static_cast<double>(std::numeric_limits<std::int32_t>::min()) ||
      rounded > static_cast<double>(std::numeric_limits<std::int32_t>::max())) {
    return kOverflow;
  }
  return static_cast<std::int32_t>(rounded);
}

std::int32_t TileRounding::ProductToInt(float a, float b) {
  const float product = a * b;
  return ToInt(static_cast<double>(product));
}

float TileRounding::ToThreeDecimals(float value) {
  const float scaled = value * 1000.0f;
  // A value too large to scale is returned unchanged instead of becoming infinite.
  if (!std::isfinite(scaled)) return value;
  return static_cast<float>(std::nearbyint(static_cast<double>(scaled)) / 1000.0);
}

}  // namespace PrivateLand
