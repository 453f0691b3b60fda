/*
 * Text, hash and length functions of the point; lengths are computed in double and narrowed to
 * float when Normalize builds its point.
 */
#include "util/ScreenCoordinate.h"

#include <cmath>
#include <functional>

#include "util/CompositeFormat.h"

std::string ScreenCoordinate::ToString() const { return CompositeFormat::Format("{0},{1}", {position.x, position.y}); }

std::size_t ScreenCoordinate::GetHashCode() const { return std::hash<float>{}(position.x) ^ (std::hash<float>{}(position.y) << 2); }

double ScreenCoordinate::LengthSquared() const {
  return static_cast<double>(position.x) * position.x + static_cast<double>(position.y) * position.y;
}

double ScreenCoordinate::Length() const { return std::sqrt(LengthSquared()); }

ScreenCoordinate ScreenCoordinate::Normalize() const {
  // Needs a nonzero length: (3, 4) has length 5 and gives (0.6, 0.8).
  double len = Length();
  return ScreenCoordinate(position.x / len, position.y / len);
}
