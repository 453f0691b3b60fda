#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/PhysicsShapes.h"

namespace engine {

void CapsuleCollider::WorldSegment(Vector3& a, Vector3& b, float& r) const {
  Vector3 s = transform()->lossyScale();
  float sx = std::fabs(s.x), sy = std::fabs(s.y), sz = std::fabs(s.z);
  float axisScale = direction == 0 ? sx : (direction == 1 ? sy : sz);
  float radialScale = direction == 0 ? std::max(sy, sz) : (direction == 1 ? std::max(sx, sz) : std::max(sx, sy));
  r = radius * radialScale;
  float halfLine = std::max(0.0f, height * axisScale * 0.5f - r);
  Vector3 localAxis = direction == 0 ? Vector3(1, 0, 0) : (direction == 1 ? Vector3(0, 1, 0) : Vector3(0, 0, 1));
  Vector3 c = transform()->TransformPoint(center);
  Vector3 u = transform()->rotation() * localAxis;
  a = c - u * halfLine;
  b = c + u * halfLine;
}

bool CapsuleCollider::Cast(const Vector3& o, const Vector3& d, float maxT, float inflate, float& t, Vector3& n) const {
  Vector3 a, b;
  float r;
  WorldSegment(a, b, r);
  return PhysicsShapes::RayCapsule(o, d, a, b, r + inflate, maxT, t, n);
}

Vector3 CapsuleCollider::ClosestPoint(const Vector3& p) const {
  Vector3 a, b;
  float r;
  WorldSegment(a, b, r);
  return PhysicsShapes::ClosestOnCapsule(p, a, b, r);
}

Bounds CapsuleCollider::bounds() const {
  Vector3 a, b;
  float r;
  WorldSegment(a, b, r);
  return PhysicsShapes::CapsuleBounds(a, b, r);
}

void CapsuleCollider::CapsuleContacts(const Vector3& a, const Vector3& b, float r, float margin,
                                      std::vector<ShapeContact>& out) const {
  Vector3 p, q;
  float R;
  WorldSegment(p, q, R);
  PhysicsShapes::CapsuleContact(a, b, r, p, q, R, margin, out);
}

bool CapsuleCollider::AsCapsule(Vector3& a, Vector3& b, float& r) const {
  WorldSegment(a, b, r);
  return true;
}

}  // namespace engine
