/*
 * Answers collider queries by asking WorldSegment for the current capsule and passing it to the
 * matching PhysicsShapes routine, so nothing is kept between calls.
 */
#include "engine/physics/CapsuleShapedCollider.h"

#include "engine/physics/PhysicsShapes.h"

namespace engine {

bool CapsuleShapedCollider::Cast(const Vector3& o, const Vector3& d, float maxT, float inflate, float& t,
                                 Vector3& n) const {
  Vector3 a, b;
  float r;
  WorldSegment(a, b, r);
  // Sweeping a sphere of radius `inflate` against the capsule is the same as casting a ray against
  // one that much thicker.
  return PhysicsShapes::RayCapsule(o, d, a, b, r + inflate, maxT, t, n);
}

Vector3 CapsuleShapedCollider::ClosestPoint(const Vector3& p) const {
  Vector3 a, b;
  float r;
  WorldSegment(a, b, r);
  return PhysicsShapes::ClosestOnCapsule(p, a, b, r);
}

Bounds CapsuleShapedCollider::bounds() const {
  Vector3 a, b;
  float r;
  WorldSegment(a, b, r);
  return PhysicsShapes::CapsuleBounds(a, b, r);
}

void CapsuleShapedCollider::CapsuleContacts(const Vector3& a, const Vector3& b, float r, float margin,
                                            std::vector<ShapeContact>& out) const {
  Vector3 p, q;
  float R;
  WorldSegment(p, q, R);
  // a, b and r are the caller's capsule; p, q and R are this collider's own.
  PhysicsShapes::CapsuleContact(a, b, r, p, q, R, margin, out);
}

bool CapsuleShapedCollider::AsCapsule(Vector3& a, Vector3& b, float& r) const {
  WorldSegment(a, b, r);
  return true;
}

}  // namespace engine
