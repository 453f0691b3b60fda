#pragma once

#include <array>

#include "engine/math/Bounds.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Plane.h"

namespace engine {

class Camera;

// Frustum planes and tests against them. The six planes come in the order
// left, right, bottom, top, near, far; each normal is unit length and points
// into the frustum, so a point p is inside when Dot(n, p) + d >= 0 for all six.
class GeometryUtility {
 public:
  using FrustumPlanes = std::array<Plane, 6>;

  // From a world-to-clip matrix (projection × world-to-camera).
  static void CalculateFrustumPlanes(const Matrix4x4& worldToProjection, FrustumPlanes& planes);
  static void CalculateFrustumPlanes(const Camera& camera, FrustumPlanes& planes);
  static FrustumPlanes CalculateFrustumPlanes(const Camera& camera);

  // True unless the box lies wholly on the outer side of one plane (a box
  // that touches the frustum, or straddles a corner outside it, counts).
  static bool TestPlanesAABB(const FrustumPlanes& planes, const Bounds& bounds);
  // The same for a sphere.
  static bool TestPlanesSphere(const FrustumPlanes& planes, const Vector3& center, float radius);
};

}  // namespace engine
