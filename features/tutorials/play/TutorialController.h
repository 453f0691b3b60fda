#pragma once

#include "engine/core/Behaviour.h"

// A marker a scene object may carry for the tutorials: it has no state and
// does nothing by itself.
class TutorialController : public engine::Behaviour {};
