#pragma once

#include <cstdint>
#include <string>

// Authoring record: an animation event as exported from a model asset.
class JsonAnimationEventInfo {
 public:
  std::int32_t eventType = 0;
  std::string eventName;
  std::int32_t eventTime = 0;
  std::string paramStr;
  std::int32_t paramInt = 0;
  std::string headerName;
};
