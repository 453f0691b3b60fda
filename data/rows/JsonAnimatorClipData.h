#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/rows/JsonAnimatorClipEventData.h"

// Authoring record: one clip of an animator (its event list absent at first).
class JsonAnimatorClipData {
 public:
  std::string clipName;
  std::int32_t clipHash = 0;
  std::string clipFullName;
  std::int32_t length = 0;
  bool isLooping = false;
  std::optional<std::vector<JsonAnimatorClipEventData>> lstClipEvent;
};
