#pragma once

#include "engine/physics/CapsuleShapedCollider.h"

namespace engine {

// A capsule along a local axis (direction 0: x, 1: y, 2: z); height is the
// full length, caps included.
class CapsuleCollider : public CapsuleShapedCollider {
 public:
  Vector3 center;
  float radius = 0.5f;
  float height = 2.0f;
  int direction = 1;

  void WorldSegment(Vector3& a, Vector3& b, float& r) const override;
  ShapeKey shapeKey() const override { return ShapeKey::Of(center, radius, height, direction); }
  bool HasShape(const ShapeKey& key) const override { return key.Holds(center, radius, height, direction); }
};

}  // namespace engine
