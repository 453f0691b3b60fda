#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One action of a capsule template's event.
struct KVEventActionInfo {
  std::int32_t actionType = 0;
  std::vector<std::string> param;
};
