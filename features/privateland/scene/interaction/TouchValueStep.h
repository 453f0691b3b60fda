#pragma once

#include "engine/input/Touch.h"

namespace PrivateLand::Interaction {

// The per-frame step of a touch value: at the touch's beginning the start
// and the previous value become the current one; the delta is the previous
// value minus the current one.
template <class T>
void StepTouchValue(engine::TouchPhase phase, const T& now, T& began, T& current, T& old, T& delta) {
  current = now;
  if (phase == engine::TouchPhase::Began) {
    began = now;
    old = now;
  }
  delta = old - current;
  old = current;
}

}  // namespace PrivateLand::Interaction
