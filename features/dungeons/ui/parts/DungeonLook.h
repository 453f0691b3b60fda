#pragma once

#include "engine/math/Color.h"

// The colour of the instant dungeon window's panels and buttons.
class DungeonLook {
 public:
  static constexpr engine::Color kPanel{0.2f, 0.24f, 0.34f, 1.0f};
};
