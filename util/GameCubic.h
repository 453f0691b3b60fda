#pragma once

#include "engine/math/Vector3.h"

// A cubic Bezier curve from st to en with the control points ctrl1 (next to
// the start) and ctrl2 (next to the end). t is not clamped: values outside
// [0, 1] extrapolate.
class GameCubic {
 public:
  engine::Vector3 st;
  engine::Vector3 en;
  engine::Vector3 ctrl1;
  engine::Vector3 ctrl2;

  engine::Vector3 Interpolate(float t) const;
  // The exact derivative of Interpolate with respect to t.
  engine::Vector3 Velocity(float t) const;
};
