/*
 * Follows one touch value through a gesture: StepTouchValue updates the four fields by phase, and
 * BeganToNowInterval gives the unsigned distance from the start.
 */
#include "features/privateland/scene/interaction/FloatValues.h"

#include <cmath>

#include "features/privateland/scene/interaction/TouchValueStep.h"

namespace PrivateLand::Interaction {

FloatValues& FloatValues::Set(engine::TouchPhase phase, float now) {
  StepTouchValue(phase, now, Began, Now, Old, Delta);
  return *this;
}

float FloatValues::BeganToNowInterval() const { return std::fabs(Began - Now); }

}  // namespace PrivateLand::Interaction
