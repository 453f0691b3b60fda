#pragma once

#include "engine/math/Vector3.h"

class MirelActor;

// Where a floating text over an actor stands.
class FloatingTextAnchor {
 public:
  // The world position of the actor's centre socket (of the actor itself
  // without one); false, `position` untouched, while the actor or its
  // model is missing.
  static bool Center(const MirelActor* actor, engine::Vector3& position);
};
