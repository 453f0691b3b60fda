/*
 * Copies the head of a rank-list reply into plain fields and splits the team totals into the
 * player's and the other's.
 */
#include "features/rankings/model/RankingListData.h"

#include "net/connector/records/pvp_ranking.pb.h"

void RankingListData::Copy(const KVNF::sc_rank_list_res& reply) {
  rankKey = reply.rankkey();
  season = reply.season();
  last_season = reply.last_season();
  remain_time = reply.remain_time();
  status = reply.status();
  // The team fields are not reset here, so a reply without totals leaves them as they were.
  for (const KVNF::RankingTeamTotal& team : reply.team_total()) {
    if (team.team_id() == reply.my_alliance_team()) {
      myAllianceTeam = team.team_id();
      myAllianceTeamScore = team.score();
    } else {
      otherAllianceTeam = team.team_id();
      otherAllianceTeamScore = team.score();
    }
  }
}
