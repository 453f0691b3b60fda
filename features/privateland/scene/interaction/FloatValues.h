#pragma once

#include "engine/input/Touch.h"

namespace PrivateLand::Interaction {

// One touch value over a gesture: where it began, where it is now, where it
// was last frame, and the step from last frame (the previous value minus
// the current one).
class FloatValues {
 public:
  FloatValues& Set(engine::TouchPhase phase, float now);
  float BeganToNowInterval() const;

  float Began = 0.0f;
  float Now = 0.0f;
  float Old = 0.0f;
  float Delta = 0.0f;
};

}  // namespace PrivateLand::Interaction
