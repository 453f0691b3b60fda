#pragma once

#include <cstdint>

// What the callbacks of a queued presentation receive: its keys.
struct EventSquanceParam {
  std::int32_t seqKey = 0;
  std::int32_t subKey = 0;
  std::int32_t hashKey = 0;
};
