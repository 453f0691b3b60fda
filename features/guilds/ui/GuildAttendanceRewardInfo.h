#pragma once

#include <cstdint>
#include <string>

// One attendance reward as the reward popups show it: the item icon's
// address, the count, and the item's key for its tooltip (0: no item row).
struct GuildAttendanceRewardInfo {
  std::string iconPath;
  std::int64_t rewardNum = 0;
  int itemKey = 0;
};
