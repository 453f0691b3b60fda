/*
 * Advances a gesture's touch position by one frame; the Began phase resets the start and gives a
 * zero delta.
 */
#include "features/privateland/scene/interaction/Vector3Values.h"
#include "features/privateland/scene/interaction/TouchValueStep.h"

namespace PrivateLand::Interaction {

Vector3Values& Vector3Values::Set(engine::TouchPhase phase, const engine::Vector3& now) {
  StepTouchValue(phase, now, Began, Now, Old, Delta);
  return *this;
}

}  // namespace PrivateLand::Interaction
