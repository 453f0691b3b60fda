// The alliance battle in the field server: the scenario's windows go with
// every relay start, two joining characters are matched onto both sides,
// each enters the battle with a relay start where it stands, the stage
// runs through waiting, countdown and play, a skill on the
// occupation point takes it, and holding every point ends the battle with
// the result on both sides.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "net/connector/records/channel.pb.h"
#include "net/connector/records/freefight.pb.h"
#include "net/connector/records/guild.pb.h"
#include "tools/devfield/DevFieldAlliance.h"
#include "tools/devfield/DevFieldServer.h"
#include "tools/devfield/testing/DevFieldJson.h"
#include "tools/devfield/testing/DevFieldPlayer.h"
#include "tools/devfield/testing/DevFieldRoadTest.h"

namespace {

using devfield::DevFieldAlliance;
using devfield::DevFieldScenario;
using Player = devfield::testing::DevFieldPlayer;
using A = DevFieldAlliance;

// The first two are the pc ids by which each player finds itself in the relay start. The last is
// the only occupation point the fixture configures, so holding it is holding every point.
constexpr std::int64_t kAllianceDev = 1001, kAlliancePeer = 1002, kAlliancePoint = 5001;

TEST(DevFieldAllianceWindow, MinutesAroundNowStayWithinTheDay) {
  constexpr std::int64_t kDayMs = 24LL * 3600 * 1000;
  // Day 0 of the epoch is a Thursday, so three whole days later is a Sunday, which the window
  // counts as weekday 0.
  const std::int64_t sunday = 3 * kDayMs;  // 1970-01-04
  // The offsets are minutes around the given time: 12:00 less 30 gives 11:30, and 12:00 plus 90
  // gives 13:30.
  const A::Window noon = A::WindowAt(sunday + 12 * 3600 * 1000LL, -30, 90);
  EXPECT_EQ(noon.wday, 0);
  EXPECT_EQ(noon.start, "11:30:00");
  EXPECT_EQ(noon.end, "13:30:00");
  // 00:10 less 30 minutes would fall on the day before, so the start is held at midnight.
  const A::Window early = A::WindowAt(sunday + 10 * 60 * 1000LL, -30, 90);
  EXPECT_EQ(early.start, "00:00:00");
  // 23:00 plus 90 minutes would be 00:30 of the next day. The end stops at 24:00:00 instead, so it
  // still lies after the start.
  const A::Window late = A::WindowAt(sunday + 23 * 3600 * 1000LL, -30, 90);
  EXPECT_EQ(late.end, "24:00:00");
}

class DevFieldAllianceTest : public devfield::testing::DevFieldRoadTest {
 protected:
  // The window is relative to the present, so the battle is open at whatever hour the test runs.
  // The stages last 100 ms each and the finish one second, well within the five seconds Stage
  // waits by default.
  void Adjust(DevFieldScenario& scenario) override {
    scenario.alliance["windows"] = devfield::testing::DevFieldJson::Parsed(R"([{"fromMin": -30, "toMin": 60, "tableIndex": 1}])");
    // One player alone keeps searching and the second starts the match; the queue tests depend on
    // this number.
    scenario.alliance["minPlayers"] = 2;
    scenario.alliance["enterMs"] = 100;
    scenario.alliance["waitMs"] = 100;
    scenario.alliance["countdownMs"] = 100;
    scenario.alliance["captureMs"] = 100;
    scenario.alliance["finishSec"] = 1;
    scenario.alliance["points"] = {kAlliancePoint};
  }
  void SetUp() override {
    DevFieldRoadTest::SetUp();
    // A fatal failure in the base set-up only returns from that function, so without this check
    // the joins would go on with a broken fixture.
    if (HasFatalFailure()) return;
    dev = &Join("dev");
    peer = &Join("peer");
  }
  // Sends a join or a cancel and takes its answer. The ASSERT returns from this helper only: a
  // missing answer fails the test, but the caller's next lines still run.
  static void Queue(Player& player, int action, int result = 0) {
    KVNF::cs_waitting_action_req req;
    req.set_id("ALLIANCE#1");
    req.set_type(A::kWaittingType);
    req.set_action(action);
    player.Send(req);
    const auto res = player.Next<KVNF::sc_waitting_action_res>();
    ASSERT_TRUE(res);
    EXPECT_EQ(res->result(), result);
  }
  // Waits for a channel update whose first control update carries the battle at the given status;
  // later control updates in the same push are not looked at. Gives nullopt when none arrives
  // within the time.
  static std::optional<KVNF::PCControlAllianceBattle> Stage(Player& player, int status, int ms = 5000) {
    const auto push = player.NextWhere<KVNF::sc_channel_update_push>(
        [status](const KVNF::sc_channel_update_push& p) {
          return p.controlupdate_size() > 0 && p.controlupdate(0).has_update_alliance_battle() &&
                 p.controlupdate(0).update_alliance_battle().status() == status;
        },
        ms);
    if (!push) return std::nullopt;
    return push->controlupdate(0).update_alliance_battle();
  }
  Player *dev = nullptr, *peer = nullptr;
};

TEST_F(DevFieldAllianceTest, TheJoinedArePlacedOnBothSidesAndTheHolderOfEveryPointWins) {
  constexpr int kBag = 2, kFang = 1001;
  // The rewards are checked as a difference, so the test does not depend on what the bag holds at
  // the start.
  const std::int64_t fangs = dev->Held(kBag, kFang);
  Queue(*dev, A::kRequest);
  const auto searching = dev->NextWhere<KVNF::sc_channel_update_push>([](const KVNF::sc_channel_update_push& p) {
    return p.controlupdate_size() > 0 && p.controlupdate(0).update_waitting_size() > 0;
  });
  ASSERT_TRUE(searching);
  // With one of the two needed players queued, the entry is still searching, status 0. The second
  // join below turns it to 1.
  EXPECT_EQ(searching->controlupdate(0).update_waitting(0).status(), 0);
  Queue(*peer, A::kRequest);
  const auto entering = dev->NextWhere<KVNF::sc_channel_update_push>([](const KVNF::sc_channel_update_push& p) {
    return p.controlupdate_size() > 0 && p.controlupdate(0).has_alliance_battle_waitting_info();
  });
  ASSERT_TRUE(entering);
  EXPECT_EQ(entering->controlupdate(0).update_waitting(0).status(), 1);
  // The first to join is placed on the blue side, and the side checks in the loop below rely on
  // that order.
  EXPECT_EQ(entering->controlupdate(0).alliance_battle_waitting_info().war_my_group_id(), A::kBlueGroup);
  // Each enters the battle where it stands: a channel entry to its own
  // place, whose relay start brings the battle's stage with the points
  // that win and the player's side.
  for (Player* player : {dev, peer}) {
    const auto moved = player->Next<KVNF::sc_channel_enter_res>();
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->field().guid(), "cap1");
    const auto started = player->Follow(*moved);
    ASSERT_TRUE(started);
    ASSERT_TRUE(started->control().has_alliance_battle());
    EXPECT_EQ(started->control().alliance_battle().status(), A::kWait);
    EXPECT_EQ(started->control().alliance_battle().max_point(), 100);
    const std::int64_t side = player == dev ? A::kBlueGroup : A::kRedGroup;
    EXPECT_EQ(started->control().alliance_battle().enemy_group_id(), player == dev ? A::kRedGroup : A::kBlueGroup);
    const std::int64_t self = player == dev ? kAllianceDev : kAlliancePeer;
    // The start lists several characters, and a player's own side stands on its own pc, so that
    // one is looked up by id first.
    const auto own = std::find_if(started->pc().begin(), started->pc().end(),
                                  [self](const KVNF::PC& pc) { return pc.id() == self; });
    ASSERT_NE(own, started->pc().end());
    EXPECT_EQ(own->alliance_group_id(), side);
  }
  // The stages are awaited in the order the battle runs through them. The relay start already
  // showed kWait, so the countdown is the next one.
  ASSERT_TRUE(Stage(*dev, A::kCountdown));
  const auto play = Stage(*dev, A::kPlay);
  ASSERT_TRUE(play);
  EXPECT_EQ(play->enemy_group_id(), A::kRedGroup);
  EXPECT_EQ(play->my_team_count(), 1);
  EXPECT_EQ(play->enemy_team_count(), 1);
  ASSERT_TRUE(Stage(*peer, A::kPlay));

  dev->UseSkill(kAlliancePoint);
  const auto held = dev->NextWhere<KVNF::sc_channel_update_push>([](const KVNF::sc_channel_update_push& p) {
    // The size checks come first because the indexed getters need an existing element, and channel
    // updates without any pc also pass through here.
    return p.pcupdate_size() > 0 && p.pcupdate(0).id() == kAlliancePoint && p.pcupdate(0).alliancebattle_status_size() > 0 &&
           p.pcupdate(0).alliancebattle_status(0).ocupancy_status() == A::kPointHeld;
  });
  ASSERT_TRUE(held);
  EXPECT_EQ(held->pcupdate(0).alliancebattle_status(0).owner_group_id(), A::kBlueGroup);
  EXPECT_EQ(held->pcupdate(0).alliancebattle_status(0).owner_group_aid(), kAllianceDev);
  const auto scored = Stage(*dev, A::kPlay);
  ASSERT_TRUE(scored);
  // 50 is half of the max_point of 100 seen in the relay start, so this is a score on the way and
  // the finish is awaited separately.
  EXPECT_EQ(scored->my_team_point(), 50);
  const auto won = Stage(*dev, A::kFinish);
  ASSERT_TRUE(won);
  // The result is told from each receiver's own side: 1 to the winner here, 2 to the loser below.
  EXPECT_EQ(won->result().result(), 1);
  ASSERT_EQ(won->result().player_list_size(), 2);
  const auto lost = Stage(*peer, A::kFinish);
  ASSERT_TRUE(lost);
  EXPECT_EQ(lost->result().result(), 2);
  // The battle closes after the configured second of finish, and the bag is counted only after
  // that.
  ASSERT_TRUE(Stage(*dev, A::kNone));
  EXPECT_EQ(dev->Held(kBag, kFang), fangs + 2) << "the winner gets the win's rewards";
}

TEST_F(DevFieldAllianceTest, ACancelledJoinLeavesTheQueue) {
  Queue(*dev, A::kRequest);
  Queue(*dev, A::kCancel);
  // The peer is now alone in the queue. Had the cancelled join stayed, this would make two players
  // and start a battle.
  Queue(*peer, A::kRequest);
  // Nothing may arrive, so the wait is cut to 500 ms: several times the 100 ms enterMs, without
  // spending the default five seconds.
  EXPECT_FALSE(Stage(*peer, A::kWait, 500));
}

TEST_F(DevFieldAllianceTest, AJoinOutsideEveryWindowIsRefused) {
  // The main road's own window opens five minutes later.
  std::optional<DevFieldScenario> later = DevFieldScenario::Load(DEVFIELD_SCENARIOS "/main_road.json");
  ASSERT_TRUE(later);
  // Replaces the scenario Adjust prepared, and with it the window that is open now, after both
  // players have joined.
  field->SetScenario(*later);
  Queue(*dev, A::kRequest, A::kNotOpen);
}

TEST_F(DevFieldAllianceTest, TheInformationNamesTheRewards) {
  KVNF::cs_alliance_battle_info_req req;
  dev->Send(req);
  const auto res = dev->Next<KVNF::sc_alliance_battle_info_res>();
  ASSERT_TRUE(res);
  EXPECT_EQ(res->result(), 0);
  // Only asks for at least one reward, so changing the scenario's reward list does not break the
  // test.
  EXPECT_GT(res->reward_list_size(), 0);
}

}  // namespace
