/*
 * Copies a reward reply into plain data that no longer refers to the protobuf message: the head
 * values first, then each of the four groups through one helper.
 */
#include "features/rankings/model/RankingRewardListData.h"

namespace {

std::shared_ptr<RankingRewardListData::Group> GroupOf(bool present, const KVNF::RankingRewardInfo& info) {
  // Protobuf hands out a default record for an unset field, so without the flag a group that was
  // not carried would look like an empty one.
  if (!present) return nullptr;
  auto group = std::make_shared<RankingRewardListData::Group>();
  group->rankType = info.ranktype();
  group->season = info.season();
  group->rankreward.assign(info.rankreward().begin(), info.rankreward().end());
  return group;
}

}  // namespace

RankingRewardListData RankingRewardListData::From(const KVNF::sc_ranking_rewardinfo_res& reply) {
  RankingRewardListData data;
  data.contentype = reply.contentype();
  data.season = reply.season();
  data.rewardInfo = GroupOf(reply.has_rewardinfo(), reply.rewardinfo());
  data.rewardInfo_guild = GroupOf(reply.has_rewardinfo_guild(), reply.rewardinfo_guild());
  data.rewardInfo_alliance = GroupOf(reply.has_rewardinfo_alliance(), reply.rewardinfo_alliance());
  data.rewardInfo_victory_alliance =
      GroupOf(reply.has_rewardinfo_victory_alliance(), reply.rewardinfo_victory_alliance());
  return data;
}
