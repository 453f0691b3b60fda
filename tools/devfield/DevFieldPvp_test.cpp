// The arena in the field server: two characters searching are matched,
// counted down and set to fight; the first to fall loses, both are told
// the result with their new points, and the arena's ranking list follows;
// a quit during the match gives it up; the opponents' strikes do no damage
// before the fight starts or after it ended.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "net/connector/records/channel.pb.h"
#include "net/connector/records/pvp_ranking.pb.h"
#include "tools/devfield/DevFieldCharacter.h"
#include "tools/devfield/DevFieldPvp.h"
#include "tools/devfield/DevFieldServer.h"
#include "tools/devfield/testing/DevFieldPlayer.h"
#include "tools/devfield/testing/DevFieldRoadTest.h"

namespace {

using devfield::DevFieldPvp;
using devfield::DevFieldScenario;
using Player = devfield::testing::DevFieldPlayer;

// The ids the tests expect for the two joined players; they are compared with the player lists,
// the ranking and the pushed casts.
constexpr std::int64_t kDevFieldPvpTestDev = 1001, kDevFieldPvpTestPeer = 1002;

// Joins two players for each test and wraps the requests they share. Search waits for its answer
// before returning, so calling it for dev and then peer fixes the queue order.
class DevFieldPvpTest : public devfield::testing::DevFieldRoadTest {
 protected:
  void SetUp() override {
    DevFieldRoadTest::SetUp();
    // A fatal assertion in the base set-up only returns from that function, so without this check
    // the players would join a field that failed to start.
    if (HasFatalFailure()) return;
    dev = &Join("dev");
    peer = &Join("peer");
  }
  // The fatal assertion inside needs a function that returns void, so a failure is recorded here
  // but does not stop the calling test.
  static void Search(Player& player) {
    KVNF::cs_pvp_stage_control_req req;
    req.set_control_type(DevFieldPvp::kMatchSearch);
    req.set_matching_type(1);
    req.set_stadium_key(DevFieldPvp::kPvpType);
    player.Send(req);
    const auto res = player.Next<KVNF::sc_pvp_stage_control_res>();
    ASSERT_TRUE(res);
    EXPECT_EQ(res->result(), 0);
    EXPECT_EQ(res->control_type(), DevFieldPvp::kMatchSearch);
  }
  // The player's next pushed PvP control record of the status.
  static std::optional<KVNF::PCControlPvp> PushOf(Player& player, int status, int ms = 5000) {
    const auto push = player.NextWhere<KVNF::sc_channel_update_push>(
        [status](const KVNF::sc_channel_update_push& p) {
          // The size is checked first because channel updates can carry no control update at all,
          // and reading entry 0 would then be invalid.
          return p.controlupdate_size() > 0 && p.controlupdate(0).has_update_pvp() &&
                 p.controlupdate(0).update_pvp().status() == status;
        },
        ms);
    if (!push) return std::nullopt;
    return push->controlupdate(0).update_pvp();
  }
  static KVNF::sc_rank_list_res Ranking(Player& player) {
    KVNF::cs_rank_list_req req;
    req.set_context(3);
    req.set_rankkey(DevFieldPvp::kRankKey);
    // The start is left at 0, so this asks for positions 0 to 99, enough for both players.
    req.set_endrank(99);
    player.Send(req);
    const auto res = player.Next<KVNF::sc_rank_list_res>();
    // Without an answer this returns an empty list, so the caller's size check fails instead of an
    // empty optional being read.
    return res ? *res : KVNF::sc_rank_list_res();
  }

  // The dev's strike on the peer, once the dev sees its own cast; the
  // peer's hit points after it.
  std::int64_t StrikeOnThePeer() {
    dev->UseSkill(kDevFieldPvpTestPeer);
    const auto cast = dev->NextWhere<KVNF::sc_channel_command_push>([](const KVNF::sc_channel_command_push& p) {
      return p.pc_size() > 0 && p.pc(0).id() == kDevFieldPvpTestDev;
    });
    // A non-fatal check, because a fatal one cannot be used in a function that returns a value.
    EXPECT_TRUE(cast) << "the dev's skill was never cast";
    // The hit points are read from the server's state, so the check does not depend on what the
    // client was told.
    return field->CharacterState(kDevFieldPvpTestPeer)->hp;
  }

  // Set in SetUp to the players Join returns by reference; the fixture does not own them through
  // these pointers.
  Player *dev = nullptr, *peer = nullptr;
};

// Follows a whole match: pairing, countdown, fight, both results and the ranking after it. The
// winner ends at 1020 points and the loser at 990, which puts dev at position 0.
TEST_F(DevFieldPvpTest, TwoSearchersFightUntilOneFallsAndTheRankingFollows) {
  Search(*dev);
  Search(*peer);
  const auto wait = PushOf(*dev, DevFieldPvp::kWait);
  ASSERT_TRUE(wait);
  EXPECT_EQ(wait->remain_sec(), DevFieldPvp::kCountdownMs / 1000);
  ASSERT_EQ(wait->home_players_size(), 1);
  EXPECT_EQ(wait->home_players(0), kDevFieldPvpTestDev);
  EXPECT_EQ(wait->away_players(0), kDevFieldPvpTestPeer);
  ASSERT_TRUE(PushOf(*peer, DevFieldPvp::kWait));
  ASSERT_TRUE(PushOf(*dev, DevFieldPvp::kStart));
  // Both start records must have arrived before the first strike, since strikes during the
  // countdown are refused.
  ASSERT_TRUE(PushOf(*peer, DevFieldPvp::kStart));

  // Two strikes of 50 fell the peer's 100 hit points.
  dev->UseSkill(kDevFieldPvpTestPeer);
  std::this_thread::sleep_for(std::chrono::milliseconds(700));
  dev->UseSkill(kDevFieldPvpTestPeer);
  const auto won = PushOf(*dev, DevFieldPvp::kFinish);
  const auto lost = PushOf(*peer, DevFieldPvp::kFinish);
  ASSERT_TRUE(won);
  ASSERT_TRUE(lost);
  EXPECT_EQ(won->result().result(), 1);
  EXPECT_FLOAT_EQ(won->result().add_point(), DevFieldPvp::kWinPoint);
  EXPECT_FLOAT_EQ(won->result().total_point(), DevFieldPvp::kStartPoint + DevFieldPvp::kWinPoint);
  EXPECT_EQ(lost->result().result(), 2);
  EXPECT_FLOAT_EQ(lost->result().add_point(), -DevFieldPvp::kLosePoint);
  EXPECT_EQ(lost->result().is_give_up(), 0);

  // The loser asks, so the single entry checked at the end must be the peer's at position 1, not
  // the top one.
  const KVNF::sc_rank_list_res list = Ranking(*peer);
  EXPECT_EQ(list.context(), 3);
  ASSERT_EQ(list.range_result().range_info_size(), 2);
  EXPECT_EQ(list.range_result().range_info(0).user_info().char_id(), kDevFieldPvpTestDev);
  EXPECT_EQ(list.range_result().range_info(0).rank(), 0);
  EXPECT_EQ(list.range_result().range_info(0).score(), DevFieldPvp::kStartPoint + DevFieldPvp::kWinPoint);
  EXPECT_EQ(list.range_result().range_info(1).user_info().char_id(), kDevFieldPvpTestPeer);
  EXPECT_EQ(list.single_result().single_info().rank(), 1);  // the asker's own entry
}

// The quit comes during the countdown, which already counts as a match under way. The quitter must
// get the lost result and then the record of no match.
TEST_F(DevFieldPvpTest, AQuitDuringTheMatchGivesItUpAndEndsTheQuittersMatch) {
  Search(*dev);
  Search(*peer);
  ASSERT_TRUE(PushOf(*dev, DevFieldPvp::kWait));
  KVNF::cs_pvp_stage_control_req quit;
  quit.set_control_type(DevFieldPvp::kQuit);
  peer->Send(quit);
  const auto lost = PushOf(*peer, DevFieldPvp::kFinish);
  ASSERT_TRUE(lost);
  EXPECT_EQ(lost->result().is_give_up(), 1);
  EXPECT_TRUE(PushOf(*peer, DevFieldPvp::kNone));
  const auto won = PushOf(*dev, DevFieldPvp::kFinish);
  ASSERT_TRUE(won);
  EXPECT_EQ(won->result().result(), 1);
  // The give-up mark belongs to the loser alone; the winner's record does not carry it.
  EXPECT_EQ(won->result().is_give_up(), 0);
}

// Strikes from the same side at both edges of the fight and expects full hit points each time.
TEST_F(DevFieldPvpTest, OpponentsDoNoDamageWhileTheMatchCountsDownNorOnceItEnded) {
  const std::int64_t full = field->CharacterState(kDevFieldPvpTestPeer)->hp;
  ASSERT_GT(full, 0);
  Search(*dev);
  Search(*peer);
  ASSERT_TRUE(PushOf(*dev, DevFieldPvp::kWait));
  // This relies on the cast being seen within the three seconds of the countdown.
  EXPECT_EQ(StrikeOnThePeer(), full) << "a strike during the countdown";

  // Waiting for the start rules out the countdown as the reason for the second refusal, leaving
  // the finished mark on dev's record.
  ASSERT_TRUE(PushOf(*dev, DevFieldPvp::kStart));
  KVNF::cs_pvp_stage_control_req quit;
  quit.set_control_type(DevFieldPvp::kQuit);
  peer->Send(quit);
  ASSERT_TRUE(PushOf(*dev, DevFieldPvp::kFinish));
  EXPECT_EQ(StrikeOnThePeer(), full) << "a strike once the match ended";
}

// Checks the edges of the steps: 1099 points stay in grade 1, 1100 reach grade 2, and 100000 would
// compute to 991 but stop at the top grade.
TEST(DevFieldPvpGrades, PointsAboveTheStartRaiseTheGradeUpToTheTop) {
  EXPECT_EQ(DevFieldPvp::GradeOf(0), 1);
  EXPECT_EQ(DevFieldPvp::GradeOf(DevFieldPvp::kStartPoint + 99), 1);
  EXPECT_EQ(DevFieldPvp::GradeOf(DevFieldPvp::kStartPoint + 100), 2);
  EXPECT_EQ(DevFieldPvp::GradeOf(100000), DevFieldPvp::kMaxGrade);
}

}  // namespace
