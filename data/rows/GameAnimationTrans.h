#pragma once

#include <string>

// A transition of the animation blend document: destination state and the
// cross-fade time in seconds.
class GameAnimationTrans {
 public:
  std::string dsecStateName;
  float duration = 0.0f;
};
