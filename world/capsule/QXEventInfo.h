#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "world/capsule/KVEventActionInfo.h"
#include "world/capsule/KVEventConditionInfo.h"

// An event of a capsule template: its conditions and the actions they
// start, with their repeat counts.
struct QXEventInfo {
  std::string desc;
  std::string eventGroupId;
  std::string eventId;
  std::vector<KVEventConditionInfo> conditions;
  std::int32_t conditionRepeatCount = 0;
  std::vector<KVEventActionInfo> actions;
  std::int32_t actionRepeatCount = 1;
  std::int32_t repeatCount = 0;
};
