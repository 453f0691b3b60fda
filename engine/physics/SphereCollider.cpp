/*
 * Places a local sphere in the world and answers shape queries on it, handing casts and contacts
 * to PhysicsShapes. The world centre and radius are worked out from the transform on each call, so
 * a moved or rescaled object needs no update here.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/PhysicsShapes.h"

namespace engine {

Vector3 SphereCollider::WorldCenter() const { return transform()->TransformPoint(center); }

float SphereCollider::WorldRadius() const {
  Vector3 s = transform()->lossyScale();
  // The largest axis wins, so the shape stays a sphere: scale (1, -3, 2) with radius 0.5 gives
  // 1.5.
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
  // A point inside or on the sphere comes back unchanged.
  return len <= r ? p : c + off * (r / len);
}

void SphereCollider::CapsuleContacts(const Vector3& a, const Vector3& b, float r, float margin,
                                     std::vector<ShapeContact>& out) const {
  Vector3 c = WorldCenter();
  // The centre given twice makes a segment of no length, which is a sphere to the capsule routine.
  PhysicsShapes::CapsuleContact(a, b, r, c, c, WorldRadius(), margin, out);
}

bool SphereCollider::AsCapsule(Vector3& a, Vector3& b, float& r) const {
  a = b = WorldCenter();
  r = WorldRadius();
  return true;
}

Bounds SphereCollider::bounds() const {
  float r = WorldRadius();
  return Bounds(WorldCenter(), Vector3(2 * r, 2 * r, 2 * r));
}

}  // namespace engine
