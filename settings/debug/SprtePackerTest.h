#pragma once

#include "engine/core/Behaviour.h"

// A test scene's placeholder for the sprite packer: no behaviour.
class SprtePackerTest : public engine::Behaviour {};
