// The ranking manager: paging and merging of rank lists, the level-ranking
// record, reward requests and tables, the guild-name search and the pushed
// season status.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/MirelClock.h"
#include "engine/testing/EngineTest.h"
#include "features/rankings/model/RankingManager.h"
#include "net/connector/records/shared_character.pb.h"
#include "net/session/NetworkRankReturnRankInformation.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingUIFramework.h"
#include "ui/framework/UIThrobber.h"
#include "util/MirelTimerEvent.h"

namespace {

using RM = RankingManager;

class RankingManagerTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The clock is set before Init so that the seconds left in the status test count from 0.
    MirelClock::SetRealtimeSinceStartup(0);
    manager.Init();
  }
  void TearDown() override {
    manager.Shutdown();
    // The ranking-system list and the module's callbacks are static and outlive the manager. Left
    // filled, they would make the next test's list request answer at once instead of being sent.
    RM::RefreshRankInformation({});
    Network::Rank::ReturnRankInformation::ClearCallbacks();
    EngineTest::TearDown();
  }
  // A reply of the key and season holding places [from, to].
  static KVNF::sc_rank_list_res Page(int key, int season, int from, int to, std::int64_t context = 0) {
    KVNF::sc_rank_list_res res;
    res.set_context(context);
    res.set_rankkey(key);
    res.set_season(season);
    // The last season equals the reply's own season, so a page describes a list that is current.
    res.set_last_season(season);
    res.set_status(2);
    auto* range = res.mutable_range_result();
    // Both ends are included: 0 to 29 gives 30 entries, and a start of -1 adds an entry for place
    // -1.
    for (int rank = from; rank <= to; ++rank) {
      KVNF::RankingInfo& info = *range->add_range_info();
      info.set_rank(rank);
      info.set_name("p" + std::to_string(rank));
    }
    return res;
  }
  // A list request must already have been sent, because back() on an empty result is undefined.
  const KVNF::cs_rank_list_req& LastListReq() const { return *connector.SentOf<KVNF::cs_rank_list_req>().back(); }
  static KVNF::RewardByRank Reward(int grade, int rank, int value = 0) {
    KVNF::RewardByRank reward;
    reward.set_content_grade(grade);
    reward.set_rank(rank);
    // The value tells apart two rewards of the same grade and place, which shows which one was
    // kept after merging.
    reward.set_rank_value01(value);
    return reward;
  }

  // Order matters here: members are destroyed in reverse, so the manager goes first, and each face
  // is released before the recorder it points to.
  RecordingConnector connector;
  ScopedFace<ConnectorFace> connectorFace{&connector};
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingUIFramework framework;
  ScopedFace<UIFrameworkFace> frameworkFace{&framework};
  RM manager;
};

TEST_F(RankingManagerTest, PagesContinueFromTheLastStoredEntryOfTheSameSeasonAndMergeByPlace) {
  int answered = 0;
  manager.SendRankingListReq(100, 0, 0, 30, 0, [&] { ++answered; }, 0);
  EXPECT_EQ(LastListReq().startrank(), 0);
  // The end place is included, so 30 places from 0 end at 29.
  EXPECT_EQ(LastListReq().endrank(), 29);
  manager.On_sc_rank_list_res(AGENTTYPE::FIELD, 0, Page(100, 0, 0, 29));
  EXPECT_EQ(answered, 1);

  manager.SendRankingListReq(100, 0, 0, 30, 0, [&] { ++answered; }, 0);
  // The next page starts at the last stored place, 29, and not at 30. With 30 places asked for, it
  // ends at 29 + 30 - 1 = 58.
  EXPECT_EQ(LastListReq().startrank(), 29);
  EXPECT_EQ(LastListReq().endrank(), 58);
  manager.On_sc_rank_list_res(AGENTTYPE::FIELD, 0, Page(100, 0, 29, 58));
  const auto* list = manager.GetRankingDataList(100);
  ASSERT_NE(list, nullptr);
  // Place 29 arrives in both pages and is kept once: 30 + 30 - 1 = 59.
  ASSERT_EQ(list->size(), 59u);
  // Index equal to place shows that the merged list is in order, with no gap and no duplicate.
  for (std::size_t i = 0; i < list->size(); ++i) EXPECT_EQ((*list)[i].rank(), static_cast<std::int64_t>(i));

  // Another season starts at 0 however much is stored.
  manager.SendRankingListReq(100, 3, 0, 30, 0, nullptr, 0);
  EXPECT_EQ(LastListReq().startrank(), 0);
}

TEST_F(RankingManagerTest, AReplyOfAnotherSeasonEmptiesEveryListAndPlacesBelowZeroAreLeftOut) {
  manager.On_sc_rank_list_res(AGENTTYPE::FIELD, 0, Page(100, 1, 0, 4));
  // The same season under another key adds a second list beside the first, so there are two for
  // the season change to empty.
  manager.On_sc_rank_list_res(AGENTTYPE::FIELD, 0, Page(101, 1, 0, 2));
  KVNF::sc_rank_list_res other = Page(201, 2, -1, 1);
  manager.On_sc_rank_list_res(AGENTTYPE::FIELD, 0, other);
  // A key with nothing stored gives null, not an empty list.
  EXPECT_EQ(manager.GetRankingDataList(100), nullptr);
  EXPECT_EQ(manager.GetRankingDataList(101), nullptr);
  ASSERT_NE(manager.GetRankingDataList(201), nullptr);
  // The reply held places -1, 0 and 1; the first is dropped and two remain.
  EXPECT_EQ(manager.GetRankingDataList(201)->size(), 2u);
  EXPECT_EQ(manager.GetCurRankingSeason(), 2);
  EXPECT_EQ(manager.GetCurRankingListData()->rankKey, 201);
}

TEST_F(RankingManagerTest, TheLevelRecordLeavesTheListsAloneAndDropsAWaitingPageCallback) {
  int pageAnswered = 0;
  // This callback is still waiting when the level request goes out, and that request displaces it.
  manager.SendRankingListReq(100, 0, 0, 30, 0, [&] { ++pageAnswered; }, 0);
  manager.UpdateLevelRankingCacheData();
  EXPECT_EQ(LastListReq().rankkey(), 11001);
  // The record asks for the first 50 places, 0 to 49.
  EXPECT_EQ(LastListReq().endrank(), 49);
  // The context marks this reply as one for the level record; its names and places go there and
  // not into the ranking lists.
  KVNF::sc_rank_list_res level = Page(11001, 5, 0, 1, RM::kLevelRankingContext);
  manager.On_sc_rank_list_res(AGENTTYPE::FIELD, 0, level);
  EXPECT_FALSE(manager.GetCurRankingListData().has_value());
  EXPECT_EQ(manager.GetRankingDataList(11001), nullptr);
  // First place is told apart from a name never seen.
  EXPECT_EQ(manager.GetPreLevelRanking("p0"), std::optional<std::int64_t>(0));
  EXPECT_EQ(manager.GetPreLevelRanking("p1"), std::optional<std::int64_t>(1));
  EXPECT_EQ(manager.GetPreLevelRanking("nobody"), std::nullopt);
  // A reply without that context is stored as usual, even though the callback waiting for it is
  // gone.
  manager.On_sc_rank_list_res(AGENTTYPE::FIELD, 0, Page(100, 0, 0, 2));
  EXPECT_EQ(pageAnswered, 0);
  EXPECT_EQ(manager.GetRankingDataList(100)->size(), 3u);
}

TEST_F(RankingManagerTest, TheOwnEntryAndTheAllianceTeamsComeFromTheReply) {
  KVNF::sc_rank_list_res res = Page(4004, 1, 0, 0);
  // The player's own entry travels apart from the range, so it can hold place 7 while the range
  // holds only place 0.
  res.mutable_single_result()->mutable_single_info()->set_rank(7);
  // Team 3 is the player's, so the total with that id gives the own score of 40, and the remaining
  // total, id 5, becomes the other team.
  res.set_my_alliance_team(3);
  auto* mine = res.add_team_total();
  mine->set_team_id(3);
  mine->set_score(40);
  auto* other = res.add_team_total();
  other->set_team_id(5);
  other->set_score(60);
  manager.On_sc_rank_list_res(AGENTTYPE::FIELD, 0, res);
  ASSERT_NE(manager.GetMyRankingData(4004), nullptr);
  EXPECT_EQ(manager.GetMyRankingData(4004)->rank(), 7);
  EXPECT_EQ(manager.GetCurRankingListData()->myAllianceTeamScore, 40);
  EXPECT_EQ(manager.GetCurRankingListData()->otherAllianceTeam, 5);
}

TEST_F(RankingManagerTest, TheSystemListIsAskedForOnceAndSortedByKey) {
  int answered = 0;
  manager.SendRankingSystemInfList([&] { ++answered; });
  EXPECT_EQ(connector.SentOf<KVNF::cs_ranking_system_list_req>().size(), 1u);
  KVNF::sc_ranking_system_list_res res;
  // The keys arrive unsorted. Key 100 gets content type 1, the others type 2, and the grade is the
  // key's first digit.
  for (int key : {300, 100, 200}) {
    KVNF::RankingSystemInfo& info = *res.add_list();
    info.set_key(key);
    info.set_content_type(key == 100 ? 1 : 2);
    info.add_content_grade(key / 100);
  }
  manager.On_sc_ranking_system_list_res(AGENTTYPE::FIELD, 0, res);
  EXPECT_EQ(answered, 1);
  manager.SendRankingSystemInfList([&] { ++answered; });
  // With the list known, the callback runs inside the call itself, with no reply needed.
  EXPECT_EQ(answered, 2);
  EXPECT_EQ(connector.SentOf<KVNF::cs_ranking_system_list_req>().size(), 1u);
  EXPECT_EQ(manager.GetRankingKeyList(2), (std::vector<int>{200, 300}));
  ASSERT_NE(RM::GetRankInformation(2, 3), nullptr);
  EXPECT_EQ(RM::GetRankInformation(2, 3)->key(), 300);
  // Content type and grade must both match: type 1 is present only with grade 1.
  EXPECT_EQ(RM::GetRankInformation(1, 3), nullptr);
}

// The list's module keeps every answer, also one the manager did not ask
// for (the PvP window's), and answers a known list at once without asking.
TEST_F(RankingManagerTest, TheListModuleKeepsEveryAnswerAndAnswersAKnownListAtOnce) {
  using Module = Network::Rank::ReturnRankInformation;
  std::vector<const KVNF::sc_ranking_system_list_res*> answers;
  // True means that a request went out; false, further down, means that the answer was given
  // without one.
  EXPECT_TRUE(Module::Send([&](const KVNF::sc_ranking_system_list_res* res) { answers.push_back(res); }));
  ASSERT_EQ(connector.SentOf<KVNF::cs_ranking_system_list_req>().size(), 1u);
  // Asking alone does not make the list known; only a received answer does.
  EXPECT_FALSE(RM::ExistsRankInformation());

  KVNF::sc_ranking_system_list_res res;
  KVNF::RankingSystemInfo& info = *res.add_list();
  info.set_key(4004);
  info.set_content_type(5);
  info.add_content_grade(1);
  // The callback was handed to the static Send, yet a fresh module object delivers it, so waiting
  // callbacks are not tied to an instance.
  Module module;
  module.Receive(0, res);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_NE(answers[0], nullptr) << "an asked list comes with its record";
  EXPECT_TRUE(RM::ExistsRankInformation());
  ASSERT_NE(RM::GetRankInformation(5, 1), nullptr);
  EXPECT_EQ(RM::GetRankInformation(5, 1)->key(), 4004);
  EXPECT_TRUE(manager.RankingSystemInfoList().empty()) << "the manager's sorted copy is its own handler's";

  EXPECT_FALSE(Module::Send([&](const KVNF::sc_ranking_system_list_res* known) { answers.push_back(known); }));
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[1], nullptr) << "a known list answers without a record";
  EXPECT_EQ(connector.SentOf<KVNF::cs_ranking_system_list_req>().size(), 1u) << "and nothing is asked";
}

TEST_F(RankingManagerTest, RewardTablesAreAskedForUnlessStoredAndGuildEntriesReplaceMainOnes) {
  int answered = 0;
  manager.SendRewardInfoReq(1, 5, RM::Ordeal_Season, [&] { ++answered; });
  EXPECT_EQ(connector.SentOf<KVNF::cs_ranking_rewardinfo_req>().size(), 1u);
  KVNF::sc_ranking_rewardinfo_res res;
  res.set_contentype(5);
  res.set_season(1);
  // Places come in the order 2, 1 with value 1 each, to show the sorting. The guild group then
  // brings place 2 again with value 9.
  for (int rank : {2, 1}) *res.mutable_rewardinfo()->add_rankreward() = Reward(1, rank, 1);
  *res.mutable_rewardinfo_guild()->add_rankreward() = Reward(1, 2, 9);
  manager.On_sc_ranking_rewardinfo_res(AGENTTYPE::FIELD, 0, res);
  EXPECT_EQ(answered, 1);
  const auto* table = manager.GetRewardByRank(RM::Ordeal_Season);
  ASSERT_NE(table, nullptr);
  ASSERT_EQ(table->size(), 2u);
  EXPECT_EQ((*table)[0].rank(), 1);
  // The guild's 9 has replaced the main group's 1, and the table still holds two entries.
  EXPECT_EQ((*table)[1].rank_value01(), 9);

  manager.SendRewardInfoReq(1, 5, RM::Ordeal_Season, [&] { ++answered; });
  // Season, content type and reward type are all stored, so the callback runs at once.
  EXPECT_EQ(answered, 2);
  EXPECT_EQ(connector.SentOf<KVNF::cs_ranking_rewardinfo_req>().size(), 1u);
  // A stored season but another reward type asks again.
  manager.SendRewardInfoReq(1, 1, RM::Season, nullptr);
  EXPECT_EQ(connector.SentOf<KVNF::cs_ranking_rewardinfo_req>().size(), 2u);
}

TEST_F(RankingManagerTest, ClearTimeRewardsComeWithTheClearRankingAndAnswerAtOnceWhenBothAreStored) {
  int answered = 0;
  manager.SendRewardInfoReq(1, 4, RM::Ordeal_Clear_Guild, [&] { ++answered; });
  EXPECT_EQ(connector.SentOf<KVNF::cs_ranking_rewardinfo_req>().size(), 1u);
  // A clear-time reward request also asks for the clear ranking, with the content type 4 as its
  // context so that the reply can be matched to it.
  EXPECT_EQ(LastListReq().rankkey(), 3001);
  EXPECT_EQ(LastListReq().context(), 4);
  KVNF::sc_ranking_rewardinfo_res res;
  res.set_contentype(4);
  res.set_season(1);
  *res.mutable_rewardinfo_guild()->add_rankreward() = Reward(1, 1);
  *res.mutable_rewardinfo_alliance()->add_rankreward() = Reward(2, 1);
  manager.On_sc_ranking_rewardinfo_res(AGENTTYPE::FIELD, 0, res);
  manager.On_sc_rank_list_res(AGENTTYPE::FIELD, 0, Page(3001, 1, 0, 2, 4));
  EXPECT_EQ(answered, 1);
  // One reply also fills the table of a reward type that was not the one asked for.
  ASSERT_NE(manager.GetRewardByRank(RM::Ordeal_Clear_Dimension), nullptr);
  // Counting every sent message covers both the reward request and the ranking request.
  const std::size_t sent = connector.sent.size();
  manager.SendRewardInfoReq(1, 4, RM::Ordeal_Clear_Guild, [&] { ++answered; });
  EXPECT_EQ(answered, 2);
  EXPECT_EQ(connector.sent.size(), sent);
}

TEST_F(RankingManagerTest, ClearRewardsAnswerOnceBothTheRewardsAndTheClearRankingAreIn) {
  // The two replies may arrive in either order, so both orders are played with the same manager.
  for (const bool rewardsFirst : {true, false}) {
    SCOPED_TRACE(rewardsFirst ? "rewards first" : "clear ranking first");
    // Without this, the second round would find the first round's clear ranking still stored.
    manager.ClearRankingList();
    std::vector<bool> clearsSeen;
    // The second round uses season 2, because the rewards of season 1 are stored by then. The
    // callback notes whether the clear ranking can already be read when it runs.
    manager.SendRewardInfoReq(rewardsFirst ? 1 : 2, 4, RM::Ordeal_Clear_Dimension,
                              [&] { clearsSeen.push_back(manager.GetRankingDataList(3001) != nullptr); });
    KVNF::sc_ranking_rewardinfo_res res;
    res.set_contentype(4);
    res.set_season(rewardsFirst ? 1 : 2);
    *res.mutable_rewardinfo()->add_rankreward() = Reward(12, 1);
    const KVNF::sc_rank_list_res clears = Page(3001, rewardsFirst ? 1 : 2, 0, 1, 4);
    if (rewardsFirst) manager.On_sc_ranking_rewardinfo_res(AGENTTYPE::FIELD, 0, res);
    if (!rewardsFirst) manager.On_sc_rank_list_res(AGENTTYPE::FIELD, 0, clears);
    // One half of the answer must not run the callback.
    EXPECT_TRUE(clearsSeen.empty());
    if (rewardsFirst) manager.On_sc_rank_list_res(AGENTTYPE::FIELD, 0, clears);
    if (!rewardsFirst) manager.On_sc_ranking_rewardinfo_res(AGENTTYPE::FIELD, 0, res);
    // One entry means one call, and true means that the ranking was stored before it.
    EXPECT_EQ(clearsSeen, std::vector<bool>{true});
  }
}

TEST_F(RankingManagerTest, TheAllianceVictoryRewardsFeedTheAllianceTableAndTheAllianceAnswerEndsTheBusyIndicator) {
  // A request may go without a callback; its reply still fills the tables.
  manager.SendRewardInfoReq(1, 5, RM::Ordeal_Season, nullptr);
  KVNF::sc_ranking_rewardinfo_res res;
  res.set_contentype(5);
  res.set_season(1);
  // Only the victory group is sent, so the alliance table can have no other source.
  for (int rank : {2, 1}) *res.mutable_rewardinfo_victory_alliance()->add_rankreward() = Reward(1, rank);
  manager.On_sc_ranking_rewardinfo_res(AGENTTYPE::FIELD, 0, res);
  const auto* table = manager.GetAllianceRewardByRank(RM::Ordeal_Season);
  ASSERT_NE(table, nullptr);
  ASSERT_EQ(table->size(), 2u);
  EXPECT_EQ((*table)[0].rank(), 1);

  int answered = 0;
  manager.SendAllianceInfoReq([&] { ++answered; });
  EXPECT_EQ(connector.SentOf<KVNF::cs_alliance_info_req>().size(), 1u);
  // The indicator's time-limit timer serves as the sign that it is showing.
  EXPECT_TRUE(MirelTimerEvent::IsPlaying(UIThrobber::MaxShowTimeHash()));
  manager.On_sc_alliance_info_res(AGENTTYPE::FIELD, 0, KVNF::sc_alliance_info_res{});
  EXPECT_EQ(answered, 1);
  EXPECT_FALSE(MirelTimerEvent::IsPlaying(UIThrobber::MaxShowTimeHash()));
}

TEST_F(RankingManagerTest, AGuildSearchAnswersWithItsEntriesOrWithNothingWhenItFails) {
  std::vector<int> seen;
  manager.SendRankGuildNameSearchReq(101, 2, "Oak", [&](const std::vector<KVNF::RankingInfo>* list) {
    // Null is recorded as -1 to keep a failed search apart from one that found no entries, which
    // would give 0.
    seen.push_back(list ? static_cast<int>(list->size()) : -1);
  });
  const auto& req = *connector.SentOf<KVNF::cs_rank_list_guildname_search_req>().back();
  EXPECT_EQ(req.search_name(), "Oak");
  EXPECT_EQ(req.rankkey(), 101);
  KVNF::sc_rank_list_guildname_search_res res;
  // A result other than 0 is a failure and hands the callback null.
  res.set_result(3);
  manager.On_sc_rank_list_guildname_search_res(AGENTTYPE::FIELD, 0, res);
  res.set_result(0);
  res.mutable_range_result()->add_range_info()->set_name("Oak");
  // No second search was sent, yet the callback runs again, so the first answer does not use it
  // up.
  manager.On_sc_rank_list_guildname_search_res(AGENTTYPE::FIELD, 0, res);
  EXPECT_EQ(seen, (std::vector<int>{-1, 1}));
  ASSERT_NE(manager.GetSearchDataList(), nullptr);
}

TEST_F(RankingManagerTest, ThePushedStatusCountsDownOnTheSharedClockAndOtherTypesAreIgnored) {
  KVNF::PCControlRankingStatus status;
  status.set_rank_type(5);
  status.set_rank_status(2);
  // Pushed while the clock reads 0, so the 100 seconds end at clock time 100.
  status.set_remained_time(100);
  manager.SetData(status);
  int rankStatus = 0;
  std::string text = "x";
  float remain = 0;
  MirelClock::SetRealtimeSinceStartup(30);
  EXPECT_TRUE(manager.TryGetRankingStatus(5, rankStatus, text, remain));
  EXPECT_EQ(rankStatus, 2);
  EXPECT_EQ(text, "");
  // 100 seconds less the 30 that have passed.
  EXPECT_FLOAT_EQ(remain, 70);
  EXPECT_TRUE(manager.IsRemaindTime(5));
  MirelClock::SetRealtimeSinceStartup(130);
  EXPECT_TRUE(manager.TryGetRankingStatus(5, rankStatus, text, remain));
  // At 130 the end is 30 seconds past, and the remainder stops at 0 instead of going negative. The
  // call still returns true, because a status was pushed.
  EXPECT_FLOAT_EQ(remain, 0);
  EXPECT_FALSE(manager.IsRemaindTime(5));

  EXPECT_FALSE(manager.TryGetRankingStatus(4, rankStatus, text, remain));
  // Even when it returns false the call writes its outputs: the status goes from 2 back to 0 and
  // the text becomes a looked-up string.
  EXPECT_EQ(rankStatus, 0);
  EXPECT_EQ(text, strings.Find2("unionRanking_ui_26"));
  // Type 12 equals MAX, one past the last slot of the status array (0 to 11), so both the push and
  // the query must turn it away.
  status.set_rank_type(12);
  manager.SetData(status);
  EXPECT_FALSE(manager.TryGetRankingStatus(12, rankStatus, text, remain));
}

}  // namespace
