#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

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
  static Vector3 ClosestOnSegment(const Vector3& p, const Vector3& a, const Vector3& b);
  static Vector3 ClosestOnBox(const Vector3& p, const Vector3& c, const Quaternion& rot, const Vector3& half);
};

}  // namespace engine
