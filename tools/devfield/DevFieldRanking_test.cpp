// The rankings of the field server: the ranking-system list, the pages of
// a season ranking with the asker's own entry, the arena's key handed to
// the arena, the reward table and the guild-name search.
#include <gtest/gtest.h>

#include <memory>

#include "net/connector/records/guild.pb.h"
#include "net/connector/records/pvp_ranking.pb.h"
#include "tools/devfield/DevFieldPvp.h"
#include "tools/devfield/DevFieldRanking.h"
#include "tools/devfield/testing/DevFieldPlayer.h"
#include "tools/devfield/testing/DevFieldRoadTest.h"

namespace {

using devfield::DevFieldScenario;
using Player = devfield::testing::DevFieldPlayer;

// Gives each test one joined player, whose requests and answers go over its own connection.
class DevFieldRankingTest : public devfield::testing::DevFieldRoadTest {
 protected:
  void SetUp() override {
    DevFieldRoadTest::SetUp();
    // A fatal assertion in the base SetUp only leaves that function, so without this check the
    // join would run on a setup that failed.
    if (HasFatalFailure()) return;
    dev = &Join("dev");
  }
  // Asks for one page and waits for its answer. The season stays unset and reads as 0, which the
  // handler takes as the current one; the context 7 is there to be found again in the answer.
  KVNF::sc_rank_list_res Page(int key, int start, int end) {
    KVNF::cs_rank_list_req req;
    req.set_context(7);
    req.set_rankkey(key);
    req.set_startrank(start);
    req.set_endrank(end);
    dev->Send(req);
    const auto res = dev->Next<KVNF::sc_rank_list_res>();
    // Without an answer the caller gets an empty message, so its own expectations fail instead of
    // an empty optional being read.
    return res ? *res : KVNF::sc_rank_list_res{};
  }

  // Null until SetUp has joined the player.
  Player* dev = nullptr;
};

TEST_F(DevFieldRankingTest, TheSystemListNamesTheArenaAndTheSeasonRankings) {
  dev->Send(KVNF::cs_ranking_system_list_req{});
  const auto res = dev->Next<KVNF::sc_ranking_system_list_res>();
  ASSERT_TRUE(res);
  // The arena's entry plus the four keys of kRankKeys.
  ASSERT_EQ(res->list_size(), 5);
  EXPECT_EQ(res->list(0).key(), devfield::DevFieldPvp::kRankKey);
  EXPECT_EQ(res->list(1).key(), 100);
  // Entry 3 is the third rank key, 11001, the only one with content type 11.
  EXPECT_EQ(res->list(3).content_type(), 11);
}

TEST_F(DevFieldRankingTest, PagesListTheScenarioCharactersByScoreWithinTheAskedPlaces) {
  const KVNF::sc_rank_list_res all = Page(100, 0, 29);
  EXPECT_EQ(all.context(), 7);
  EXPECT_EQ(all.status(), 2);
  EXPECT_EQ(all.season(), devfield::DevFieldRanking::kSeason);
  ASSERT_GE(all.range_result().range_info_size(), 1);
  for (int i = 0; i < all.range_result().range_info_size(); ++i) {
    // The page starts at 0, so index and rank have to be equal.
    EXPECT_EQ(all.range_result().range_info(i).rank(), i);
    if (i > 0) {
      // Equal scores are allowed; only a rise from one place to the next is wrong.
      EXPECT_LE(all.range_result().range_info(i).score(), all.range_result().range_info(i - 1).score());
    }
  }
  // The asker's own entry comes beside the page.
  EXPECT_TRUE(all.single_result().has_single_info());
  // A range past the last place is still answered, with an empty page.
  const KVNF::sc_rank_list_res past = Page(100, 1000, 1029);
  EXPECT_EQ(past.range_result().range_info_size(), 0);
  // 555 is not among the rank keys: the status turns to 1 and the range result is not even
  // created.
  const KVNF::sc_rank_list_res unknown = Page(555, 0, 29);
  EXPECT_EQ(unknown.status(), 1);
  EXPECT_FALSE(unknown.has_range_result());
  // The arena's own key is the arena's list.
  EXPECT_EQ(Page(devfield::DevFieldPvp::kRankKey, 0, 29).rankkey(), devfield::DevFieldPvp::kRankKey);
}

TEST_F(DevFieldRankingTest, RewardsAndGuildSearchAnswerFromTheSameLists) {
  KVNF::cs_ranking_rewardinfo_req reward;
  reward.set_contentype(1);
  reward.set_season(1);
  dev->Send(reward);
  const auto rewards = dev->Next<KVNF::sc_ranking_rewardinfo_res>();
  ASSERT_TRUE(rewards);
  ASSERT_EQ(rewards->rewardinfo().rankreward_size(), 3);
  // Index 0 is the first place, the only one with a buff.
  EXPECT_EQ(rewards->rewardinfo().rankreward(0).skills(0).bufflist(0), devfield::DevFieldRanking::kRewardBuff);
  // The third place gets fewer of each item, but still both kinds.
  EXPECT_EQ(rewards->rewardinfo().rankreward(2).itemlist_size(), 2);

  KVNF::cs_rank_list_guildname_search_req search;
  search.set_rankkey(101);
  // No scenario guild is expected to carry this text, so the result must report that nothing was
  // found.
  search.set_search_name("no such guild");
  dev->Send(search);
  const auto none = dev->Next<KVNF::sc_rank_list_guildname_search_res>();
  ASSERT_TRUE(none);
  EXPECT_NE(none->result(), 0);
  // The same request is sent again with only the text changed; "guild" is part of each generated
  // guild name.
  search.set_search_name("guild");
  dev->Send(search);
  const auto found = dev->Next<KVNF::sc_rank_list_guildname_search_res>();
  ASSERT_TRUE(found);
  EXPECT_EQ(found->result(), 0);
  EXPECT_GE(found->range_result().range_info_size(), 1);
}

TEST_F(DevFieldRankingTest, TheAllianceRankingSetsTheGuildsInTwoTeamsWithTheAskersTeamAndTotals) {
  const KVNF::sc_rank_list_res page = Page(devfield::DevFieldRanking::kAllianceRankKey, 0, 29);
  ASSERT_GE(page.range_result().range_info_size(), 1);
  ASSERT_EQ(page.team_total_size(), 2);
  long long total = 0;
  for (const auto& info : page.range_result().range_info()) {
    EXPECT_TRUE(info.has_guild_info());
    EXPECT_TRUE(info.alliance_info().group_id() == 1 || info.alliance_info().group_id() == 2);
    total += info.score();
  }
  // The totals cover the whole ranking while the sum covers the page, so this holds as long as the
  // scenario has no more than the 30 characters that places 0 to 29 can show.
  EXPECT_EQ(page.team_total(0).score() + page.team_total(1).score(), total);
  ASSERT_TRUE(page.single_result().has_single_info());
  // The two values are reached differently: one by looking up the asker's id, the other from its
  // row in the ranking.
  EXPECT_EQ(page.my_alliance_team(), page.single_result().single_info().alliance_info().group_id());

  dev->Send(KVNF::cs_alliance_info_req{});
  const auto groups = dev->Next<KVNF::sc_alliance_info_res>();
  ASSERT_TRUE(groups);
  EXPECT_EQ(groups->result(), 0);
  // The separate alliance request has to name the same team as the ranking page.
  EXPECT_EQ(groups->my_group_id(), page.my_alliance_team());
}

}  // namespace
