/*
 * Evaluates Bezier curves over three or four control points as sums weighted by powers of t and u
 * = 1 - t, and their derivatives from the differences of neighbouring points.
 */
#include "util/MirelBeizier.h"

#include "engine/math/Mathf.h"

using engine::Mathf;
using engine::Vector3;

Vector3 MirelBeizier::GetPoint(const Vector3& p0, const Vector3& p1, const Vector3& p2, float t) {
  t = Mathf::Clamp01(t);
  float u = 1.0f - t;
  // The weights sum to 1; at t = 0.5 they are 0.25, 0.5 and 0.25.
  return u * u * p0 + 2.0f * u * t * p1 + t * t * p2;
}

Vector3 MirelBeizier::GetFirstDerivative(const Vector3& p0, const Vector3& p1, const Vector3& p2, float t) {
  return 2.0f * (1.0f - t) * (p1 - p0) + 2.0f * t * (p2 - p1);
}

Vector3 MirelBeizier::GetPoint(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float t) {
  t = Mathf::Clamp01(t);
  float u = 1.0f - t;
  return u * u * u * p0 + 3.0f * u * u * t * p1 + 3.0f * u * t * t * p2 + t * t * t * p3;
}

Vector3 MirelBeizier::GetFirstDerivative(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3,
                                         float t) {
  t = Mathf::Clamp01(t);
  float u = 1.0f - t;
  // Change per unit of t, not a unit vector: at t = 0 it is 3 * (p1 - p0).
  return 3.0f * u * u * (p1 - p0) + 6.0f * u * t * (p2 - p1) + 3.0f * t * t * (p3 - p2);
}
