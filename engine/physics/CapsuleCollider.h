#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A capsule along a local axis (direction 0: x, 1: y, 2: z); height is the
// full length, caps included.
class CapsuleCollider : public Collider {
 public:
  Vector3 center;
  float radius = 0.5f;
  float height = 2.0f;
  int direction = 1;

  bool Cast(const Vector3& origin, const Vector3& dir, float maxDistance, float inflate, float& distance,
            Vector3& normal) const override;
  Vector3 ClosestPoint(const Vector3& p) const override;
  Bounds bounds() const override;
  void CapsuleContacts(const Vector3& a, const Vector3& b, float r, float margin,
                       std::vector<ShapeContact>& out) const override;
  bool AsCapsule(Vector3& a, Vector3& b, float& r) const override;

  // The world segment between the caps' centres and the world radius.
  void WorldSegment(Vector3& a, Vector3& b, float& r) const;
};

}  // namespace engine
