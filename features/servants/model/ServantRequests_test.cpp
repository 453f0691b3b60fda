// The servant requests and replies: what the senders send, what each reply
// module does to the model and which failure texts it shows.
#include <gtest/gtest.h>

#include <vector>

#include "data/rows/GameSmRankData.h"
#include "engine/testing/EngineTest.h"
#include "features/servants/model/DataInformation.h"
#include "features/servants/model/ServantMain.h"
#include "features/servants/model/TargetInformation.h"
#include "features/servants/model/TargetSkill.h"
#include "features/servants/testing/ServantTestBed.h"
#include "tools/tablebuilder/FixtureTables.h"

namespace {

using namespace Data::Servant;

// Rank defaults to 1, whose row in the test table allows level 10; pass 2 to reach the row with
// level 20.
KVNF::ThumbnailMonster Thumb(int actorKey, int level, int rank = 1) {
  KVNF::ThumbnailMonster t;
  t.set_actor_key(actorKey);
  t.set_level(level);
  t.set_rank(rank);
  return t;
}

// The skill key is derived from the servant, 907 for actor 7 and 908 for actor 8, so skills of
// different servants never share a key in these tests.
KVNF::MonsterInfo Details(int actorKey, int level) {
  KVNF::MonsterInfo info;
  *info.mutable_data() = Thumb(actorKey, level);
  KVNF::Skill& skill = *info.add_monster_skill();
  skill.set_key(900 + actorKey);
  skill.set_level(1);
  return info;
}

class ServantRequestsTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Two rank rows stand in for the real table. They have to be open before ReadAll, and a record
    // of rank 2 then reports 20 as its MaxLevelByRank.
    tables.Add("GameSmRankData", R"([{"rank": 1, "maxLv": 10}, {"rank": 2, "maxLv": 20}])").Open();
    GameSmRankData::ReadAll();
    bed = std::make_unique<ServantTestBed>();
    // Only these four keys have a text here; the message expectations below are written against
    // them.
    bed->strings.texts = {{"smUI_Err_LockedSlot", "slot locked"},
                          {"msg_err", "error"},
                          {"sysmsg_guardian_exp_err_max_level", "max level"},
                          {"smUI_Err_MonNotFound", "not found"}};
  }
  void TearDown() override {
    // Teardown mirrors SetUp backwards: the bed goes while the rank rows are still loaded, and the
    // engine goes last.
    bed.reset();
    GameSmRankData::Clear();
    EngineTest::TearDown();
  }
  TargetInformation& Info() { return *Main::Information(); }
  // Takes the same path as a real reply, through the registered modules, so a nonzero result is
  // subject to the result check. The owned summaries and the book keys are independent lists: a
  // key may stand in the book without being owned.
  void DeliverList(const std::vector<KVNF::ThumbnailMonster>& owned, const std::vector<int>& book, int result = 0) {
    KVNF::sc_get_monster_book_list_res res;
    res.set_result(result);
    for (const auto& t : owned) *res.add_pc_owned_sm() = t;
    for (int key : book) res.add_user_owned_actorkeys(key);
    bed->Deliver(res);
  }

  tablebuilder::FixtureTables tables;
  std::unique_ptr<ServantTestBed> bed;
};

// The flags are bit sets. The first request sends 15 (8+4+2+1); once the reply has brought in
// servant 7, the same call sends 14, which is 15 without the lowest bit. The owned-only request
// sends the single bit 4.
TEST_F(ServantRequestsTest, TheListRequestAsksForEverythingUntilAServantIsKnown) {
  Main::SendServantList(nullptr);
  DeliverList({Thumb(7, 3)}, {7});
  Main::SendServantList(nullptr);
  Main::SendServantListOwned(nullptr);
  const auto sent = bed->connector.SentOf<KVNF::cs_get_monster_book_list_req>();
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent[0]->flag(), 15);
  EXPECT_EQ(sent[1]->flag(), 14);
  EXPECT_EQ(sent[2]->flag(), 4);
}

TEST_F(ServantRequestsTest, DetailsOfOnlyZeroKeysSendNothingAndTheCallbackNeverRuns) {
  bool called = false;
  // Zero is no actor key. A list of nothing but zeros and an empty list both count as nothing to
  // ask for.
  const std::vector<std::int32_t> zeros{0, 0};
  Main::SendServantDetails([&](const auto&) { called = true; }, zeros);
  Main::SendServantDetails([&](const auto&) { called = true; }, {});
  EXPECT_TRUE(bed->connector.SentOf<KVNF::cs_get_summoned_monster_stats_req>().empty());
  // In a mixed list just the zero is dropped; 7 and 9 go out in their given order within one
  // request.
  const std::vector<std::int32_t> keys{0, 7, 9};
  Main::SendServantDetails(nullptr, keys);
  const auto sent = bed->connector.SentOf<KVNF::cs_get_summoned_monster_stats_req>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(std::vector<int>(sent[0]->actor_keys().begin(), sent[0]->actor_keys().end()), (std::vector<int>{7, 9}));
  EXPECT_EQ(sent[0]->filters_size(), 1);
  // Delivering a reply now shows that the two calls that sent nothing did not leave their
  // callbacks waiting for the next answer.
  KVNF::sc_get_summoned_monster_stats_res res;
  bed->Deliver(res);
  EXPECT_FALSE(called);
}

// Each failing code first opens the generic line and then, if it has a text, a second message.
// 655999 has no text, so the generic line is all it shows; 0 shows nothing.
TEST_F(ServantRequestsTest, ResultCodesShowTheirTextOrTheUnknownError) {
  struct Case {
    int result;
    std::vector<std::string> messages;
  };
  const std::vector<Case> cases{{0, {}},
                                {655373, {"Unknown error [655373]", "slot locked"}},
                                {655360, {"Unknown error [655360]", "not found"}},
                                {655999, {"Unknown error [655999]"}}};
  for (const Case& c : cases) {
    // The fake HUD keeps adding to its call list, so it is emptied to let each case see its own
    // messages alone.
    bed->hud.calls.clear();
    KVNF::sc_equip_summoned_monster_res res;
    res.set_result(c.result);
    bed->Deliver(res);
    EXPECT_EQ(bed->TopMessages(), c.messages) << c.result;
  }
}

TEST_F(ServantRequestsTest, ALevelUpRaisesTheLevelAndAFailureLeavesItWithItsText) {
  DeliverList({Thumb(7, 3)}, {7});
  KVNF::sc_summoned_monster_item_use_res res;
  res.set_actor_key(7);
  res.set_level(4);
  // The reply carries experience with a fraction while the model keeps whole points: 12.9 is cut
  // to 12, not rounded to 13.
  res.set_exp(12.9);
  bed->Deliver(res);
  EXPECT_EQ(Info().GetByActorKey(7)->Level, 4);
  EXPECT_EQ(Info().GetByActorKey(7)->CurrentExperience, 12);
  // The same message is sent again as a failure. Its level of 9 must not reach the record, which
  // stays at 4.
  res.set_result(3);
  res.set_level(9);
  bed->Deliver(res);
  EXPECT_EQ(Info().GetByActorKey(7)->Level, 4);
  EXPECT_EQ(bed->TopMessages(), (std::vector<std::string>{"max level"}));
  // The message list was not cleared, so the one entry still counted is "max level" from the
  // result of 3.
  res.set_result(7);
  bed->Deliver(res);
  EXPECT_EQ(bed->TopMessages().size(), 1u) << "a result of 7 shows nothing";
}

TEST_F(ServantRequestsTest, NicknameRepliesRenameOrShowTheRefusal) {
  DeliverList({Thumb(7, 3)}, {7});
  KVNF::sc_summoned_monster_set_nickname_res res;
  res.set_actor_key(7);
  res.set_nickname("Rex");
  bed->Deliver(res);
  EXPECT_EQ(Info().GetByActorKey(7)->ViewName(), "Rex");
  // A refused rename still carries a name, which must be ignored. The shown text is the "msg_err"
  // string with the code appended.
  res.set_result(5);
  res.set_nickname("Other");
  bed->Deliver(res);
  EXPECT_EQ(Info().GetByActorKey(7)->Nickname, "Rex");
  EXPECT_EQ(bed->TopMessages(), (std::vector<std::string>{"error(result = 5)"}));
}

// The skill target holds one servant per push, so three servants give three skill updates, while
// the information target takes the whole list in a single update.
TEST_F(ServantRequestsTest, AStateReplyPushesEachServantsSkillsThenTheDetails) {
  int skillUpdates = 0;
  int infoUpdates = 0;
  const auto skillToken = Data::Skill::TargetSkill::Subscribe([&](auto&) { ++skillUpdates; }, false);
  const auto infoToken = TargetInformation::Subscribe([&](auto&) { ++infoUpdates; }, false);
  KVNF::sc_get_summoned_monster_stats_res res;
  for (int key : {7, 8, 9}) *res.add_monsterinfos() = Details(key, 2);
  bed->Deliver(res);
  EXPECT_EQ(skillUpdates, 3);
  EXPECT_EQ(infoUpdates, 1);
  EXPECT_EQ(Data::Skill::TargetSkill::Get()->GetSkillCountByActorKey(8), 1);
  EXPECT_EQ(Info().SelectServant, nullptr) << "details of three servants select none";
  // Both subscribers hold references to local counters, so they must be gone before the test
  // returns.
  Data::Skill::TargetSkill::Unsubscribe(skillToken);
  TargetInformation::Unsubscribe(infoToken);
}

// The counterpart of the test above: a reply with exactly one servant makes it the selected one.
TEST_F(ServantRequestsTest, DetailsOfOneServantSelectIt) {
  KVNF::sc_get_summoned_monster_stats_res res;
  *res.add_monsterinfos() = Details(8, 2);
  bed->Deliver(res);
  ASSERT_NE(Info().SelectServant, nullptr);
  EXPECT_EQ(Info().SelectServant->ActorKey, 8);
}

TEST_F(ServantRequestsTest, DetailsThatNameNoServantMakeNoRecordForActorZero) {
  // This entry has a skill but no data part, so there is no actor key to file it under. Reading
  // the missing part would yield key 0 and create a record for it.
  KVNF::MonsterInfo nameless;
  nameless.add_monster_skill()->set_key(901);
  KVNF::sc_get_summoned_monster_stats_res alone;
  *alone.add_monsterinfos() = nameless;
  bed->Deliver(alone);
  EXPECT_EQ(Info().GetByActorKey(0), nullptr);
  EXPECT_EQ(Info().SelectServant, nullptr);
  // One named entry beside a nameless one: the list has two entries, so nothing is selected
  // although just one of them can be merged.
  KVNF::sc_get_summoned_monster_stats_res several;
  *several.add_monsterinfos() = Details(7, 2);
  *several.add_monsterinfos() = nameless;
  bed->Deliver(several);
  EXPECT_EQ(Info().GetByActorKey(0), nullptr);
  EXPECT_EQ(Data::Skill::TargetSkill::Get()->GetSkillCountByActorKey(0), 0);
  ASSERT_NE(Info().GetByActorKey(7), nullptr) << "the named servant still merges";
  EXPECT_EQ(Info().SelectServant, nullptr) << "two entries select none";
}

TEST_F(ServantRequestsTest, ARankUpWithoutAServantPushesNoSkillsForActorZero) {
  // Neither the reply nor its servant data names an actor here, so skill 901 must not be stored
  // under key 0.
  KVNF::sc_evolve_summoned_monster_res res;
  res.mutable_update_monsterinfo()->add_monster_skill()->set_key(901);
  bed->Deliver(res);
  EXPECT_EQ(Data::Skill::TargetSkill::Get()->GetSkillCountByActorKey(0), 0);
  KVNF::sc_evolve_summoned_monster_res named;
  named.set_actor_key(7);
  *named.mutable_update_monsterinfo() = Details(7, 5);
  // Details builds a servant of rank 1. Raising it to 2 makes the record look up the second rank
  // row, hence the limit of 20.
  named.mutable_update_monsterinfo()->mutable_data()->set_rank(2);
  bed->Deliver(named);
  EXPECT_EQ(Info().GetByActorKey(7)->Rank, 2);
  EXPECT_EQ(Info().GetByActorKey(7)->MaxLevelByRank, 20);
  EXPECT_EQ(Data::Skill::TargetSkill::Get()->GetSkillCountByActorKey(7), 1);
}

TEST_F(ServantRequestsTest, AFailedListReplyLeavesTheBookRegistrations) {
  DeliverList({Thumb(7, 3)}, {7, 9});
  // The failed reply has empty lists. Were it applied, the book update would clear the
  // registration of 7 and 9 and set none again.
  DeliverList({}, {}, 655360);
  EXPECT_TRUE(Info().GetByActorKey(7)->IsBookRegistration);
  EXPECT_TRUE(Info().GetByActorKey(9)->IsBookRegistration);
}

TEST_F(ServantRequestsTest, TheBookAndOwnedListsMergeIntoTheRecords) {
  DeliverList({Thumb(5, 1)}, {5});
  // The second book replaces the first, so 5 loses its registration. Ownership is only ever added
  // by a list, so 5 stays owned, and the records are 5, 7 and 9.
  DeliverList({Thumb(7, 3)}, {7, 9});
  EXPECT_FALSE(Info().GetByActorKey(5)->IsBookRegistration);
  EXPECT_TRUE(Info().GetByActorKey(5)->IsOwned) << "an owned servant stays owned when a list leaves it out";
  EXPECT_TRUE(Info().GetByActorKey(9)->IsBookRegistration);
  EXPECT_FALSE(Info().GetByActorKey(9)->IsOwned);
  EXPECT_EQ(Info().Informatons().size(), 3u);
}

// The first list creates the record at level 5 and the second repeats it, and neither counts as a
// level-up. The step to 6 does; the step to 8 comes after unsubscribing and goes unheard.
TEST_F(ServantRequestsTest, TheLevelUpEventRunsForARealLevelChangeOnly) {
  std::vector<int> levels;
  const int handle = Main::SubscribeOnLevelUp([&](DataInformation& info) { levels.push_back(info.Level); });
  DeliverList({Thumb(7, 5)}, {7});
  DeliverList({Thumb(7, 5)}, {7});
  DeliverList({Thumb(7, 6)}, {7});
  Main::UnsubscribeOnLevelUp(handle);
  DeliverList({Thumb(7, 8)}, {7});
  EXPECT_EQ(levels, (std::vector<int>{6}));
}

TEST_F(ServantRequestsTest, RevivalSetsTheStatusOfTheRevivedServants) {
  DeliverList({Thumb(7, 3)}, {7});
  // The servant is put into the dead status by hand so that the status 0 of the reply has
  // something to overwrite.
  Info().GetByActorKey(7)->SetStatus(DataInformation::kStatusDead);
  const std::vector<std::int32_t> keys{7};
  Main::SendRevive(1, nullptr, keys);
  KVNF::sc_status_change_summoned_monster_res res;
  res.add_actor_key(7);
  res.set_status(0);
  bed->Deliver(res);
  EXPECT_FALSE(Info().GetByActorKey(7)->IsDead());
  const auto sent = bed->connector.SentOf<KVNF::cs_status_change_summoned_monster_req>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]->revive_type(), 1);
}

}  // namespace
