#pragma once

#include <cstdint>

// One mission of a quest as the server last reported it.
struct QuestMission {
  std::int32_t progress = 0;
  bool completed = false;
  std::int64_t startTime = 0;
};
