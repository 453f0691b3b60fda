#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ForceMode.h"

namespace engine {

// A body's physical settings without a simulation: it keeps what is set on
// it, and forces change its recorded velocity (not on a kinematic body), but
// nothing moves the object. Its pose is the object's transform, so a ragdoll
// that saves and restores local poses does so on the transforms.
class Rigidbody : public Component {
 public:
  float mass = 1.0f;
  bool useGravity = true;
  bool isKinematic = false;
  Vector3 velocity;
  Vector3 angularVelocity;

  // Force and Acceleration act over one fixed step; Impulse and
  // VelocityChange at once. Ignored on a kinematic body.
  void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
};

}  // namespace engine
