/*
 * Applies a force as an immediate change of the recorded velocity, scaled by the mode's mix of
 * mass and fixed step.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Time.h"

namespace engine {

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
  if (isKinematic) return;
  // A mass of zero or less counts as 1, so the divisions below never divide by zero.
  float m = mass > 0.0f ? mass : 1.0f;
  float step = Time::fixedDeltaTime();
  switch (mode) {
    case ForceMode::Force: velocity += force * (step / m); break;
    case ForceMode::Acceleration: velocity += force * step; break;
    case ForceMode::Impulse: velocity += force / m; break;
    case ForceMode::VelocityChange: velocity += force; break;
  }
}

}  // namespace engine
