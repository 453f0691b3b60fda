#pragma once

#include "engine/core/Behaviour.h"

// A marker beside an image that widens its hit area.
class RaycastPaddingHelper : public engine::Behaviour {};
