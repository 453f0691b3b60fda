#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One condition of a capsule template's event.
struct KVEventConditionInfo {
  std::int32_t conditionType = 0;
  std::vector<std::string> param;
};
