#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "net/connector/records/pvp_ranking.pb.h"

// Head data of the last reward reply: its content type and season, and
// each reward group the reply carried (a group it did not carry is none).
class RankingRewardListData {
 public:
  struct Group {
    std::int32_t rankType = 0;
    std::int32_t season = 0;
    std::vector<KVNF::RewardByRank> rankreward;
  };

  std::int32_t contentype = 0;
  std::int32_t season = 0;
  std::shared_ptr<Group> rewardInfo, rewardInfo_guild, rewardInfo_alliance, rewardInfo_victory_alliance;

  static RankingRewardListData From(const KVNF::sc_ranking_rewardinfo_res& reply);
};
