#pragma once

#include "engine/math/Vector3.h"

// A way point of a navigation path; an `ext` of 1 or more marks the start
// of a cut-scene navigation stretch.
struct PathGuiderData {
  engine::Vector3 pos;
  int ext = 0;
};
