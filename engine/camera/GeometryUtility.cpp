/*
 * Takes frustum planes out of a world-to-clip matrix and tests boxes and spheres against them. The
 * camera overloads pass the view-projection matrix to the matrix one, so the planes are in world
 * space. The tests rely on unit normals that point inwards.
 */
#include "engine/camera/GeometryUtility.h"

#include <cmath>

#include "engine/camera/Camera.h"

namespace engine {
namespace {

// Each clip bound, such as -w <= x, becomes row3 + row0 >= 0, a plane in world space. Normal and
// distance are divided by the same length to give true distances; a zero normal leaves the default
// plane.
Plane FromRows(const Vector4& a, const Vector4& b, float sign) {
  const Vector3 n(a.x + sign * b.x, a.y + sign * b.y, a.z + sign * b.z);
  const float d = a.w + sign * b.w;
  const float length = n.Magnitude();
  Plane p;
  if (length > 0.0f) {
    p.normal = n / length;
    p.distance = d / length;
  }
  return p;
}

}  // namespace

void GeometryUtility::CalculateFrustumPlanes(const Matrix4x4& m, FrustumPlanes& planes) {
  const Vector4 r0 = m.GetRow(0), r1 = m.GetRow(1), r2 = m.GetRow(2), r3 = m.GetRow(3);
  planes[0] = FromRows(r3, r0, 1.0f);   // left
  planes[1] = FromRows(r3, r0, -1.0f);  // right
  planes[2] = FromRows(r3, r1, 1.0f);   // bottom
  planes[3] = FromRows(r3, r1, -1.0f);  // top
  planes[4] = FromRows(r3, r2, 1.0f);   // near
  planes[5] = FromRows(r3, r2, -1.0f);  // far
}

void GeometryUtility::CalculateFrustumPlanes(const Camera& camera, FrustumPlanes& planes) {
  CalculateFrustumPlanes(camera.viewProjectionMatrix(), planes);
}

GeometryUtility::FrustumPlanes GeometryUtility::CalculateFrustumPlanes(const Camera& camera) {
  FrustumPlanes planes;
  CalculateFrustumPlanes(camera, planes);
  return planes;
}

bool GeometryUtility::TestPlanesAABB(const FrustumPlanes& planes, const Bounds& bounds) {
  for (const Plane& p : planes) {
    // How far the box extends along the normal: extents 0.5 and normal (0.71, 0, 0.71) give 0.71.
    const float reach = bounds.extents.x * std::fabs(p.normal.x) + bounds.extents.y * std::fabs(p.normal.y) +
                        bounds.extents.z * std::fabs(p.normal.z);
    if (p.GetDistanceToPoint(bounds.center) + reach < 0.0f) return false;
  }
  return true;
}

bool GeometryUtility::TestPlanesSphere(const FrustumPlanes& planes, const Vector3& center, float radius) {
  for (const Plane& p : planes)
    if (p.GetDistanceToPoint(center) < -radius) return false;
  return true;
}

}  // namespace engine
