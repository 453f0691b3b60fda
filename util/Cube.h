#pragma once

#include <cstddef>
#include <string>

#include "engine/math/Vector3.h"

// A hex cell in cube coordinates: x + y + z = 0, x is the axial column q and
// z the axial row r. Fractional cubes round with Round.
class Cube {
 public:
  engine::Vector3 position;

  Cube() = default;
  explicit Cube(const engine::Vector3& p) : position(p) {}
  Cube(float x, float y, float z) : position(x, y, z) {}

  // "{x}, {y}, {z}".
  std::string ToString() const;
  bool Equals(const Cube& other) const {
    return position.x == other.position.x && position.y == other.position.y && position.z == other.position.z;
  }
  friend bool operator==(const Cube& a, const Cube& b) { return a.Equals(b); }
  std::size_t GetHashCode() const;

  friend Cube operator+(const Cube& a, const Cube& b) { return Cube(a.position + b.position); }
  friend Cube operator-(const Cube& a, const Cube& b) { return Cube(a.position - b.position); }
  Cube RotateLeft() const { return Cube(-position.y, -position.z, -position.x); }
  Cube RotateRight() const { return Cube(-position.z, -position.x, -position.y); }
  // The cell distance from the origin.
  float Length() const;
  // Nearest cell: halves round to even, then the component moved farthest
  // takes up the rest so that the sum is 0.
  Cube Round() const;
  // The neighbour step `dir` (0 to 5).
  static Cube direction(int dir);

  static const int _directions[6][3];
};
