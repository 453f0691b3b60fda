#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/rows/JsonAnimationEventInfo.h"

// Authoring record: one animation with its time and events.
class JsonAnimationInfo {
 public:
  std::string key;
  std::int32_t aniTime = 0;
  std::vector<JsonAnimationEventInfo> eventInfo;
};
