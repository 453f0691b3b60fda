#pragma once

#include <cmath>

#include "engine/math/Vector2.h"

namespace engine {

// What a control or a binding gives: one axis (x) or a vector (x, y).
// Buttons read 0 or 1.
struct InputValue {
  Vector2 v;
  bool isVector = false;

  static InputValue Axis(float x) { return InputValue{Vector2(x, 0.0f), false}; }
  static InputValue Vector(Vector2 value) { return InputValue{value, true}; }
  // How far the control is actuated: |x|, or the vector's length.
  float magnitude() const { return isVector ? std::sqrt(v.x * v.x + v.y * v.y) : std::fabs(v.x); }
};

}  // namespace engine
