#pragma once

#include "features/privateland/scene/interaction/BaseInteractionPair.h"

namespace PrivateLand::Interaction {

// A two-finger turn: registered with the router but never started; the
// edit camera turns by its buttons only.
class CameraRotation : public BaseInteractionPair {};

}  // namespace PrivateLand::Interaction
