#pragma once

#include <cstdint>

#include "net/connector/records/quest.pb.h"

// One quest-board sub-tab as the last sub-tab list named it.
struct QuestSubTabState {
  std::int64_t floor = 0;
  std::int64_t ttowerkey = 0;
  KVNF::QuestSubTab questSubTab;
};
