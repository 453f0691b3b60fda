#pragma once

#include "features/privateland/scene/interaction/FloatValues.h"
#include "features/privateland/scene/interaction/Vector3Values.h"

namespace PrivateLand::Interaction {

// Two fingers together: their distance, the angle of the line between
// them and their midpoint.
struct PairValue {
  FloatValues Distance;
  FloatValues Angle;
  Vector3Values Center;
};

}  // namespace PrivateLand::Interaction
