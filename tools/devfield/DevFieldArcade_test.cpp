// The arcade rankings in the field server: scores kept per game with the
// player's character and checked memo, the top of a table and a player's
// own entry, and the scores no run of the game's stages reaches refused.
#include <gtest/gtest.h>

#include "net/connector/records/pvp_ranking.pb.h"
#include "tools/devfield/DevFieldArcade.h"
#include "tools/devfield/DevFieldScenario.h"
#include "tools/devfield/DevFieldServant.h"
#include "tools/devfield/testing/DevFieldPlayer.h"
#include "tools/devfield/testing/DevFieldRoadTest.h"

namespace {

using devfield::DevFieldArcade;
using devfield::DevFieldServant;
using Player = devfield::testing::DevFieldPlayer;

class DevFieldArcadeTest : public devfield::testing::DevFieldRoadTest {
 protected:
  // Beside the main road's ladder game, one of two stages.
  void Adjust(devfield::DevFieldScenario& scenario) override {
    scenario.arcade["other"] = {{"stages", {100, 200}}};
    // Sets the ladder's limit here, so the totals of up to 900 used below fit whatever the
    // scenario file says.
    scenario.arcade["ladder"] = {{"stages", {1000}}};
  }
  void SetUp() override {
    DevFieldRoadTest::SetUp();
    // Joining needs the base set-up, and a fatal failure there does not end this function by
    // itself.
    if (HasFatalFailure()) return;
    dev = &Join("dev");
    peer = &Join("peer");
  }
  // The defaults, stage 1 and a part score of 0, pass the stage check, so a test that gives only a
  // total and a memo varies just those. The last three part scores are left at 0.
  static std::optional<KVNF::sc_gamecenter_ranking_set_res> Set(Player& who, const std::string& game, int total,
                                                                 const std::string& memo, int stage = 1,
                                                                 int part = 0) {
    KVNF::cs_gamecenter_ranking_set_req req;
    req.set_game_id(game);
    req.set_device_id("cab-1");
    req.set_total_score(total);
    req.set_memo(memo);
    req.set_score1(stage);
    req.set_score2(part);
    who.Send(req);
    return who.Next<KVNF::sc_gamecenter_ranking_set_res>();
  }
  // An empty user asks for the positions start to end, counted from 0 with the end included. With
  // a user the positions play no part.
  static std::optional<KVNF::sc_gamecenter_ranking_list_res> List(Player& who, const std::string& game,
                                                                   const std::string& user, int start, int end) {
    KVNF::cs_gamecenter_ranking_list_req req;
    req.set_game_id(game);
    req.set_device_id("cab-1");
    req.set_user_id(user);
    req.set_start_rank(start);
    req.set_end_rank(end);
    who.Send(req);
    return who.Next<KVNF::sc_gamecenter_ranking_list_res>();
  }

  Player* dev = nullptr;
  Player* peer = nullptr;
};

TEST_F(DevFieldArcadeTest, ScoresAreKeptPerGameByScoreWithTheCharactersBestAndTheirOwnEntry) {
  // The third score is lower than the dev's first. It is still answered with 0, since a score that
  // does not improve the table is no error.
  for (auto [who, total] : {std::pair{dev, 500}, {peer, 900}, {dev, 300}}) {
    const auto set = Set(*who, "ladder", total, "ACE");
    ASSERT_TRUE(set);
    EXPECT_EQ(set->result(), 0);
    EXPECT_EQ(set->game_id(), "ladder");
    EXPECT_EQ(set->device_id(), "cab-1");
  }
  // A score in a second game, which must not show up in the ladder's count of two below.
  ASSERT_TRUE(Set(*dev, "other", 10, "Zed"));

  // 0 to 29 is the widest range a single list gives, thirty positions.
  const auto top = List(*dev, "ladder", "", 0, 29);
  ASSERT_TRUE(top);
  EXPECT_EQ(top->game_id(), "ladder");
  EXPECT_TRUE(top->user_id().empty());
  ASSERT_EQ(top->list().range_info_size(), 2);
  EXPECT_EQ(top->list().total_rank_count(), 2);
  EXPECT_EQ(top->list().range_info(0).total_score(), 900);
  EXPECT_EQ(top->list().range_info(0).rank(), 1);
  EXPECT_EQ(top->list().range_info(0).memo(), "ACE");
  // The dev's lower second score did not replace its first.
  EXPECT_EQ(top->list().range_info(1).total_score(), 500);
  EXPECT_EQ(top->list().range_info(1).rank(), 2);
  // The guid is taken from the table, so the lookup below uses the very id a client would have
  // received.
  const std::string devGuid = top->list().range_info(1).user_guid();
  EXPECT_FALSE(devGuid.empty());
  EXPECT_FALSE(top->list().range_info(1).name().empty());

  // The peer asks for the dev's entry, so the lookup is by the id sent and not by who asks. The
  // rank stays 2 although the entry comes alone.
  const auto own = List(*peer, "ladder", devGuid, 0, 0);
  ASSERT_TRUE(own);
  EXPECT_EQ(own->user_id(), devGuid);
  ASSERT_EQ(own->list().range_info_size(), 1);
  EXPECT_EQ(own->list().range_info(0).rank(), 2);
  EXPECT_EQ(own->list().range_info(0).score1(), 1);

  const auto other = List(*peer, "other", "", 0, 29);
  ASSERT_TRUE(other);
  ASSERT_EQ(other->list().range_info_size(), 1);
  EXPECT_EQ(other->list().range_info(0).memo(), "Zed");
  // Listing a game the scenario does not know answers an empty table, whereas setting a score in
  // it is refused.
  const auto none = List(*peer, "nothing", "", 0, 29);
  ASSERT_TRUE(none);
  EXPECT_EQ(none->list().range_info_size(), 0);
}

TEST_F(DevFieldArcadeTest, AMemoThatIsNoCharacterNameIsRefusedAndNothingIsRecorded) {
  struct Case {
    const char* memo;
    int result;
  };
  // One letter is under the minimum of 2 and thirteen are over the maximum of 12. The other two
  // have a valid length and fail on their characters, the space included.
  for (const Case& c : {Case{"A", DevFieldServant::kNameLength}, Case{"<b>X</b>", DevFieldServant::kNameSymbols},
                        Case{"ABCDEFGHIJKLM", DevFieldServant::kNameLength}, Case{"A B", DevFieldServant::kNameSymbols}}) {
    // A total of 100 at stage 1 is within the ladder's 1000, so the memo alone decides the
    // refusal.
    const auto set = Set(*dev, "ladder", 100, c.memo);
    ASSERT_TRUE(set) << c.memo;
    EXPECT_EQ(set->result(), c.result) << c.memo;
  }
  const auto top = List(*dev, "ladder", "", 0, 29);
  ASSERT_TRUE(top);
  EXPECT_EQ(top->list().range_info_size(), 0);
}

TEST_F(DevFieldArcadeTest, ARangeIsCutToThirtyAndToTheTable) {
  // The dev scores 100 and then 300, the peer 200 in between. The dev's second score replaces its
  // first, which leaves two rows: 300, then 200.
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(Set(i == 1 ? *peer : *dev, "ladder", 100 * (i + 1), "Bob"));
  // The end is cut to the last position, 1, so only the peer's row of rank 2 is left.
  const auto tail = List(*dev, "ladder", "", 1, 1000);
  ASSERT_TRUE(tail);
  ASSERT_EQ(tail->list().range_info_size(), 1);
  EXPECT_EQ(tail->list().range_info(0).rank(), 2);
  // A start behind the last row is answered with an empty list and not treated as an error.
  const auto past = List(*dev, "ladder", "", 5, 9);
  ASSERT_TRUE(past);
  EXPECT_EQ(past->list().range_info_size(), 0);
}

TEST_F(DevFieldArcadeTest, AScoreNoRunOfTheStagesReachesIsRefusedAndNothingIsRecorded) {
  // The memo is a valid name in each case, so the stage check is what refuses. The other game has
  // stages of 100 and 200 points.
  struct Case {
    const char* game;
    int total, stage, part, result;
  };
  for (const Case& c : {
           Case{"unknown", 10, 1, 0, DevFieldArcade::kUnreachable},   // a game the server does not know
           Case{"other", 10, 0, 0, DevFieldArcade::kUnreachable},     // no stage reached
           Case{"other", 10, 4, 0, DevFieldArcade::kUnreachable},     // past the all clear
           Case{"other", 101, 1, 0, DevFieldArcade::kUnreachable},    // more than the first stage gives
           Case{"other", 301, 3, 0, DevFieldArcade::kUnreachable},    // more than both give
           Case{"other", -5, 1, 0, DevFieldArcade::kUnreachable},
           Case{"other", 10, 1, -1, DevFieldArcade::kUnreachable},
       }) {
    const auto set = Set(*dev, c.game, c.total, "Ace", c.stage, c.part);
    ASSERT_TRUE(set) << c.game << " " << c.total;
    EXPECT_EQ(set->result(), c.result) << c.game << " " << c.total << " at stage " << c.stage;
  }
  // Neither the table of the unknown game nor that of the known one may have gained a row.
  for (const char* game : {"unknown", "other"}) {
    const auto top = List(*dev, game, "", 0, 29);
    ASSERT_TRUE(top);
    EXPECT_EQ(top->list().range_info_size(), 0) << game;
  }
  // The limits themselves are reached: the first stage's most, both stages' after the all clear.
  ASSERT_EQ(Set(*dev, "other", 100, "Ace", 1)->result(), 0);
  // Stage 3 is one past the two stages, the all clear, where the limit is 100 + 200 = 300. A
  // second player is used so that both limits leave a row of their own.
  ASSERT_EQ(Set(*peer, "other", 300, "Bee", 3)->result(), 0);
  const auto top = List(*dev, "other", "", 0, 29);
  ASSERT_TRUE(top);
  ASSERT_EQ(top->list().range_info_size(), 2);
  // The higher total leads although it was recorded last.
  EXPECT_EQ(top->list().range_info(0).total_score(), 300);
}

}  // namespace
