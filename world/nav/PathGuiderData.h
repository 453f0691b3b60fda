#pragma once

#include "engine/math/Vector3.h"

// One way point of a path: a world position and its mark (0 an ordinary
// point; 1 or more where the walk is cut and the actor makes a link move).
struct PathGuiderData {
  engine::Vector3 pos;
  int ext = 0;
};
