#pragma once

#include "engine/core/Behaviour.h"

// The play input's marker beside the touch collector on the play scene's
// "Main Camera": looked up together with it, it carries nothing.
class MirelPlayInput : public engine::Behaviour {};
