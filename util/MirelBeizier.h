#pragma once

#include "engine/math/Vector3.h"

// Quadratic and cubic Bezier points and first derivatives.
class MirelBeizier {
 public:
  // t clamped to [0, 1].
  static engine::Vector3 GetPoint(const engine::Vector3& p0, const engine::Vector3& p1, const engine::Vector3& p2, float t);
  // t not clamped.
  static engine::Vector3 GetFirstDerivative(const engine::Vector3& p0, const engine::Vector3& p1,
                                            const engine::Vector3& p2, float t);
  // t clamped to [0, 1].
  static engine::Vector3 GetPoint(const engine::Vector3& p0, const engine::Vector3& p1, const engine::Vector3& p2,
                                  const engine::Vector3& p3, float t);
  // t clamped to [0, 1].
  static engine::Vector3 GetFirstDerivative(const engine::Vector3& p0, const engine::Vector3& p1,
                                            const engine::Vector3& p2, const engine::Vector3& p3, float t);
};
