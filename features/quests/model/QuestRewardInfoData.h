#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/connector/records/quest.pb.h"

// A detached copy of a reward-info answer, valid after the answer is gone.
struct QuestRewardInfoData {
  std::int64_t context = 0;
  std::string klass;
  std::vector<std::int32_t> reward_key;
  std::vector<std::string> quest_id;
  std::vector<KVNF::RewardInfo> reward;

  void Copy(const KVNF::sc_reward_info_res& res);
};
