/*
 * Wraps a 2D vector as a value type: arithmetic and rotation return new points and leave their
 * operands alone. Dot and Cross work in float, while the length functions and Distance, the length
 * of the difference, return double.
 */
#pragma once

#include <cstddef>
#include <string>

#include "engine/math/Vector2.h"

// A point on the hex grid's plane.
class ScreenCoordinate {
 public:
  engine::Vector2 position;

  ScreenCoordinate() = default;
  ScreenCoordinate(float x, float y) : position(x, y) {}
  // Lets double results, such as the quotients in Normalize, be passed without a cast; they narrow
  // to float here.
  ScreenCoordinate(double x, double y) : position(static_cast<float>(x), static_cast<float>(y)) {}

  float x() const { return position.x; }
  float y() const { return position.y; }
  // "{x},{y}".
  std::string ToString() const;
  friend bool operator==(const ScreenCoordinate& a, const ScreenCoordinate& b) {
    return a.position.x == b.position.x && a.position.y == b.position.y;
  }
  std::size_t GetHashCode() const;
  double LengthSquared() const;
  double Length() const;
  ScreenCoordinate Normalize() const;
  ScreenCoordinate Scale(float d) const { return ScreenCoordinate(position.x * d, position.y * d); }
  // A quarter turn: (1, 0) becomes (0, -1), and rotateRight turns that back into (1, 0).
  ScreenCoordinate rotateLeft() const { return ScreenCoordinate(position.y, -position.x); }
  ScreenCoordinate rotateRight() const { return ScreenCoordinate(-position.y, position.x); }
  friend ScreenCoordinate operator+(const ScreenCoordinate& a, const ScreenCoordinate& b) {
    return ScreenCoordinate(a.position.x + b.position.x, a.position.y + b.position.y);
  }
  friend ScreenCoordinate operator-(const ScreenCoordinate& a, const ScreenCoordinate& b) {
    return ScreenCoordinate(a.position.x - b.position.x, a.position.y - b.position.y);
  }
  float Dot(const ScreenCoordinate& p) const { return position.x * p.position.x + position.y * p.position.y; }
  // Signed: (1, 0) with (0, 1) gives 1, the swapped pair -1 and parallel vectors 0.
  float Cross(const ScreenCoordinate& p) const { return position.x * p.position.y - position.y * p.position.x; }
  double Distance(const ScreenCoordinate& p) const { return (*this - p).Length(); }
};
