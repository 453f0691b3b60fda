#pragma once

#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class Transform;

// One hit of a ray or sphere cast: the contact point on the collider's
// surface, the surface normal there, and the distance travelled along the
// cast. An empty hit has no collider.
struct RaycastHit {
  Vector3 point;
  Vector3 normal;
  float distance = 0.0f;
  Collider* collider = nullptr;

  Transform* transform() const;
};

}  // namespace engine
