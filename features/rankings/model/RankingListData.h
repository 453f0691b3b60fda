#pragma once

#include <cstdint>

namespace KVNF {
class sc_rank_list_res;
}

// Head data of the last stored rank-list reply: its key, season and last
// season, the time left and the season's status, and for an alliance
// ranking the player's team and the other team with their totals.
class RankingListData {
 public:
  std::int32_t rankKey = 0;
  std::int32_t season = 0;
  std::int32_t last_season = 0;
  std::int64_t remain_time = 0;
  std::int32_t status = 0;
  std::int64_t myAllianceTeam = 0;
  std::int64_t myAllianceTeamScore = 0;
  std::int64_t otherAllianceTeam = 0;
  std::int64_t otherAllianceTeamScore = 0;

  void Copy(const KVNF::sc_rank_list_res& reply);
};
