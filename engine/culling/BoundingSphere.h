/*
 * Holds a sphere as a centre and a radius, initially zero.
 */
#pragma once

#include "engine/math/Vector3.h"

namespace engine {

struct BoundingSphere {
  Vector3 position;
  float radius = 0.0f;
};

}  // namespace engine
