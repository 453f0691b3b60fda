/*
 * A sphere shape for the collider interface, set by a local centre and radius that the transform
 * turns into world values.
 */
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
 public:
  Vector3 center;
  float radius = 0.5f;

  bool Cast(const Vector3& origin, const Vector3& dir, float maxDistance, float inflate, float& distance,
            Vector3& normal) const override;
  Vector3 ClosestPoint(const Vector3& p) const override;
  Bounds bounds() const override;
  // The key is built from the local centre and radius, not the transform; HasShape must test the
  // same two fields, or a key would not match the shape it came from.
  ShapeKey shapeKey() const override { return ShapeKey::Of(center, radius); }
  bool HasShape(const ShapeKey& key) const override { return key.Holds(center, radius); }
  void CapsuleContacts(const Vector3& a, const Vector3& b, float r, float margin,
                       std::vector<ShapeContact>& out) const override;
  bool AsCapsule(Vector3& a, Vector3& b, float& r) const override;

  Vector3 WorldCenter() const;
  float WorldRadius() const;
};

}  // namespace engine
