#pragma once

#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ShapeContact.h"

namespace engine {

// The ray tests behind the colliders: entering hits within maxT only, the
// distance along the unit direction and the outward normal.
class PhysicsShapes {
 public:
  static bool RaySphere(const Vector3& o, const Vector3& d, const Vector3& c, float r, float maxT, float& t, Vector3& n);
  // An oriented box: centre, rotation, half extents.
  static bool RayBox(const Vector3& o, const Vector3& d, const Vector3& c, const Quaternion& rot, const Vector3& half,
                     float maxT, float& t, Vector3& n);
  static bool RayCapsule(const Vector3& o, const Vector3& d, const Vector3& a, const Vector3& b, float r, float maxT,
                         float& t, Vector3& n);
  // The contact of the capsule a-b (radius r) with the capsule p-q (radius
  // R), appended when the gap is at most margin.
  static void CapsuleContact(const Vector3& a, const Vector3& b, float r, const Vector3& p, const Vector3& q, float R,
                             float margin, std::vector<ShapeContact>& out);
  // The closest point of a capsule's surface (p itself inside).
  static Vector3 ClosestOnCapsule(const Vector3& point, const Vector3& p, const Vector3& q, float R);
  static Bounds CapsuleBounds(const Vector3& p, const Vector3& q, float R);
  static Vector3 ClosestOnSegment(const Vector3& p, const Vector3& a, const Vector3& b);
  static Vector3 ClosestOnBox(const Vector3& p, const Vector3& c, const Quaternion& rot, const Vector3& half);

  // Triangles are one-sided for casts: the front face is the side of
  // Cross(b - a, c - a), so a triangle wound clockwise seen from the front.
  // Casts hit only a front face moving against its normal.
  static Vector3 TriangleNormal(const Vector3& a, const Vector3& b, const Vector3& c);
  static bool RayTriangle(const Vector3& o, const Vector3& d, const Vector3& a, const Vector3& b, const Vector3& c,
                          float maxT, float& t, Vector3& n);
  // A sphere of radius r swept along d; no hit when it starts overlapping.
  static bool SphereCastTriangle(const Vector3& o, const Vector3& d, float r, const Vector3& a, const Vector3& b,
                                 const Vector3& c, float maxT, float& t, Vector3& n);
  static Vector3 ClosestOnTriangle(const Vector3& p, const Vector3& a, const Vector3& b, const Vector3& c);
  // The closest points of two segments p1-q1 and p2-q2; returns their
  // squared distance.
  static float ClosestSegmentSegment(const Vector3& p1, const Vector3& q1, const Vector3& p2, const Vector3& q2,
                                     Vector3& c1, Vector3& c2);
  // The closest points of the segment p-q and a triangle; returns their
  // squared distance (0 when the segment crosses the triangle).
  static float ClosestSegmentTriangle(const Vector3& p, const Vector3& q, const Vector3& a, const Vector3& b,
                                      const Vector3& c, Vector3& onSegment, Vector3& onTriangle);
};

}  // namespace engine
