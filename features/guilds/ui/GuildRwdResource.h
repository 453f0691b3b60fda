#pragma once

#include <cstdint>
#include <string>

// One box of the guild rewards popup: the icon's address, the amount, the
// attending members it needs, and the reward item's key for its tooltip.
struct GuildRwdResource {
  std::string iconPath;
  std::int64_t rewardNum = 0;
  int attendantCount = 0;
  bool bIsCheck = false;
  int itemKey = 0;
};
