#pragma once

#include <cstdint>
#include <vector>

#include "data/rows/GameAnimationOverrideClipPair.h"

// Authoring record: the clip overrides of one actor.
class GameAnimationOverrideItem {
 public:
  std::int32_t actorKey = 0;
  std::vector<GameAnimationOverrideClipPair> clipList;
};
