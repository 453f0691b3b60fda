#pragma once

#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
 public:
  Vector3 center;
  Vector3 size{1.0f, 1.0f, 1.0f};

  bool Cast(const Vector3& origin, const Vector3& dir, float maxDistance, float inflate, float& distance,
            Vector3& normal) const override;
  Vector3 ClosestPoint(const Vector3& p) const override;
  Bounds bounds() const override;

  Vector3 WorldCenter() const;
  Vector3 WorldHalfExtents() const;
  Quaternion WorldRotation() const;

 protected:
  bool ExitDirection(const Vector3& inside, Vector3& normal, float& depth) const override;
};

}  // namespace engine
