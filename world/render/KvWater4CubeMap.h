#pragma once

#include "engine/core/Behaviour.h"

// Marks a water surface drawn with a cube map; it has no behaviour.
class KvWater4CubeMap final : public engine::Behaviour {};
