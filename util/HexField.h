#pragma once

#include <string>

#include "engine/math/Vector2.h"

// An axial or offset hex address (q, r), depending on the conversion used.
class HexField {
 public:
  engine::Vector2 position;

  HexField() = default;
  HexField(int q, int r) : position(static_cast<float>(q), static_cast<float>(r)) {}
  HexField(float q, float r) : position(q, r) {}

  // Truncated toward zero.
  int q() const { return static_cast<int>(position.x); }
  int r() const { return static_cast<int>(position.y); }
  // "{q}:{r}".
  std::string ToString() const;
};
