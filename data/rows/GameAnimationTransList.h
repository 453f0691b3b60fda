#pragma once

#include <string>
#include <vector>

#include "data/rows/GameAnimationTrans.h"

// The transitions out of one source state.
class GameAnimationTransList {
 public:
  std::string stateName;
  std::vector<GameAnimationTrans> animTrans;
};
