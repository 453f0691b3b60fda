/*
 * Turns the capsule's local fields into a world segment and radius under the transform's scale and
 * rotation.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

void CapsuleCollider::WorldSegment(Vector3& a, Vector3& b, float& r) const {
  Vector3 s = transform()->lossyScale();
  float sx = std::fabs(s.x), sy = std::fabs(s.y), sz = std::fabs(s.z);
  float axisScale = direction == 0 ? sx : (direction == 1 ? sy : sz);
  float radialScale = direction == 0 ? std::max(sy, sz) : (direction == 1 ? std::max(sx, sz) : std::max(sx, sy));
  r = radius * radialScale;
  // The caps are taken off the half length: height 2 and radius 0.5 at scale 1 give 0.5. A radius
  // past half the height gives 0, a sphere.
  float halfLine = std::max(0.0f, height * axisScale * 0.5f - r);
  Vector3 localAxis = direction == 0 ? Vector3(1, 0, 0) : (direction == 1 ? Vector3(0, 1, 0) : Vector3(0, 0, 1));
  Vector3 c = transform()->TransformPoint(center);
  Vector3 u = transform()->rotation() * localAxis;
  a = c - u * halfLine;
  b = c + u * halfLine;
}

}  // namespace engine
