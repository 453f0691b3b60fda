#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/PhysicsShapes.h"

namespace engine {

Vector3 SphereCollider::WorldCenter() const { return transform()->TransformPoint(center); }

float SphereCollider::WorldRadius() const {
  Vector3 s = transform()->lossyScale();
  return radius * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
}

bool SphereCollider::Cast(const Vector3& o, const Vector3& d, float maxT, float inflate, float& t, Vector3& n) const {
  return PhysicsShapes::RaySphere(o, d, WorldCenter(), WorldRadius() + inflate, maxT, t, n);
}

Vector3 SphereCollider::ClosestPoint(const Vector3& p) const {
  Vector3 c = WorldCenter();
  float r = WorldRadius();
  Vector3 off = p - c;
  float len = off.Magnitude();
  return len <= r ? p : c + off * (r / len);
}

Bounds SphereCollider::bounds() const {
  float r = WorldRadius();
  return Bounds(WorldCenter(), Vector3(2 * r, 2 * r, 2 * r));
}

}  // namespace engine
