#pragma once

#include "engine/tween/Ease.h"

namespace engine {

// The easing functions, in single precision. t is the pass's progress
// (0..1); values outside are passed through the same formulas.
class Easing {
 public:
  static float Evaluate(Ease ease, float t);
};

}  // namespace engine
