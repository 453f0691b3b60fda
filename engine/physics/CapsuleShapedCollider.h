#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A collider whose shape is a capsule: a world segment and a radius (see
// WorldSegment); casts, closest points, bounds and contacts follow from it.
class CapsuleShapedCollider : public Collider {
 public:
  // The world segment between the caps' centres and the world radius.
  virtual void WorldSegment(Vector3& a, Vector3& b, float& r) const = 0;

  bool Cast(const Vector3& origin, const Vector3& dir, float maxDistance, float inflate, float& distance,
            Vector3& normal) const override;
  Vector3 ClosestPoint(const Vector3& p) const override;
  Bounds bounds() const override;
  void CapsuleContacts(const Vector3& a, const Vector3& b, float r, float margin,
                       std::vector<ShapeContact>& out) const override;
  bool AsCapsule(Vector3& a, Vector3& b, float& r) const override;
};

}  // namespace engine
