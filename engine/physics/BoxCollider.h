#pragma once

#include <cstdint>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"

namespace engine {

class Transform;

class BoxCollider : public Collider {
 public:
  Vector3 center;
  Vector3 size{1.0f, 1.0f, 1.0f};

  bool Cast(const Vector3& origin, const Vector3& dir, float maxDistance, float inflate, float& distance,
            Vector3& normal) const override;
  Vector3 ClosestPoint(const Vector3& p) const override;
  Bounds bounds() const override;
  ShapeKey shapeKey() const override { return ShapeKey::Of(center, size); }
  bool HasShape(const ShapeKey& key) const override { return key.Holds(center, size); }

  Vector3 WorldCenter() const;
  Vector3 WorldHalfExtents() const;
  Quaternion WorldRotation() const;

 protected:
  bool ExitDirection(const Vector3& inside, Vector3& normal, float& depth) const override;

 private:
  // The world centre and half extents, kept while the transform's world
  // version and the box's centre and size stay as they were: every ray and
  // sweep asks for them, and the scale along the box's axes costs more than
  // the ray test itself.
  struct WorldBox {
    const Transform* transform = nullptr;
    std::uint64_t version = 0;
    Quaternion rotation;
    Vector3 localCenter;
    Vector3 localSize;
    Vector3 center;
    Vector3 halfExtents;
    // Half the size of the world box's axis-aligned bounds, grown a little
    // so that a ray that misses them never touches the box.
    Vector3 reach;
  };
  const WorldBox& World() const;
  static bool SegmentMisses(const WorldBox& box, const Vector3& o, const Vector3& d, float maxT);
  mutable WorldBox world_;
};

}  // namespace engine
