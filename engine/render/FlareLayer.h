#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

// On a camera's object: the camera draws lens flares (nothing is drawn
// headless; the component says that it would).
class FlareLayer final : public Behaviour {};

}  // namespace engine
