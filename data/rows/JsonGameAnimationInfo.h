#pragma once

#include <vector>

#include "data/rows/GameAnimationOverrideInfo.h"
#include "data/rows/JsonAnimationInfo.h"

// Authoring record: the animations and clip overrides gathered by a scan.
class JsonGameAnimationInfo {
 public:
  std::vector<JsonAnimationInfo> animInfo;
  GameAnimationOverrideInfo actorClips;
};
