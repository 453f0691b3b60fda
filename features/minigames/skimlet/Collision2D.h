#pragma once

#include "engine/math/Vector2.h"

class BoxCollider2D;

// A contact of two boxes: the other box and the first contact point (the
// middle of the overlap).
struct Collision2D {
  BoxCollider2D* collider = nullptr;
  engine::Vector2 contactPoint;
};
