#pragma once

#include "engine/math/Vector3.h"

// One target that occluders must not hide: the local player (0) or the
// player's current target (1).
struct BlendTargetActor {
  bool IsActive = false;
  engine::Vector3 position;
  float boundRadius = 0.0f;
};
