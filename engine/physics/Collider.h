#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"

namespace engine {

// A shape that casts and overlap queries can hit. An enabled collider on an
// object active in the hierarchy is part of the physics world; its layer is
// its object's layer. Shapes follow their object's transform (position,
// rotation and the absolute lossy scale).
class Collider : public Behaviour {
 public:
  // Entering hits only: a cast that starts inside (or, for sphere casts,
  // overlapping) the shape does not hit it. `inflate` is the radius of a
  // swept sphere (0 for rays). dir is unit length.
  virtual bool Cast(const Vector3& origin, const Vector3& dir, float maxDistance, float inflate, float& distance,
                    Vector3& normal) const = 0;
  // The point of the shape nearest to p (p itself when inside).
  virtual Vector3 ClosestPoint(const Vector3& p) const = 0;
  // World-space axis-aligned bounds.
  virtual Bounds bounds() const = 0;

  bool isTrigger = false;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
