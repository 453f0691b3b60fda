#pragma once

#include <vector>

#include "data/rows/GameAnimationBlend.h"

// The root of the animation blend document.
class GameAnimationBlendList {
 public:
  std::vector<GameAnimationBlend> animBlendList;
};
