#pragma once

#include <string>
#include <vector>

#include "data/rows/GameAnimationTransList.h"

// The blend entry of one animation controller file.
class GameAnimationBlend {
 public:
  std::string fileName;
  std::vector<GameAnimationTransList> animTransList;
};
