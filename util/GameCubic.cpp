/*
 * Evaluates a cubic Bezier curve and its derivative directly from the four points: weighted sums
 * for the position, powers of t for the velocity.
 */
#include "util/GameCubic.h"

using engine::Vector3;

Vector3 GameCubic::Interpolate(float t) const {
  float u = 1.0f - t;
  float b0 = u * (u * u);
  float b1 = u * (u * 3.0f) * t;
  float b2 = u * 3.0f * t * t;
  float b3 = t * t * t;
  return st * b0 + ctrl1 * b1 + ctrl2 * b2 + en * b3;
}

Vector3 GameCubic::Velocity(float t) const {
  return 3.0f * (ctrl1 - st) + t * (6.0f * st - 12.0f * ctrl1 + 6.0f * ctrl2) +
         t * t * (-3.0f * st + 9.0f * ctrl1 - 9.0f * ctrl2 + 3.0f * en);
}
