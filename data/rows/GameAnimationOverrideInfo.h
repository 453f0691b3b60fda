#pragma once

#include <vector>

#include "data/rows/GameAnimationOverrideItem.h"

// Authoring record: the clip overrides of all actors.
class GameAnimationOverrideInfo {
 public:
  std::vector<GameAnimationOverrideItem> items;
};
