// An instant dungeon run in the field server: the entry moves the player
// into the dungeon's capsule, whose relay start carries the running
// dungeon; the waves and the boss come as they are killed, the boss's death
// shows its clear steps and then the win with the rewards put into the bag,
// and leaving takes the player back to the field. A short time limit loses
// the run and the player is taken out by the server. Two runs at once stand
// in rooms of their own; monsters hit back, and a player struck down loses
// the run and rises in the field. Timers of a character run once, are
// replaced by name and end with the character's session.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <thread>

#include "net/connector/records/channel.pb.h"
#include "net/connector/records/instance_dungeon.pb.h"
#include "net/connector/records/player_reports.pb.h"
#include "tools/devfield/DevFieldCall.h"
#include "tools/devfield/DevFieldDungeon.h"
#include "tools/devfield/DevFieldInstantRun.h"
#include "tools/devfield/DevFieldServer.h"
#include "tools/devfield/DevFieldWorld.h"
#include "tools/devfield/testing/DevFieldPlayer.h"
#include "tools/devgateway/DevGateway.h"

namespace {

using devfield::DevFieldDungeon;
using devfield::DevFieldInstantRun;
using devfield::DevFieldScenario;
using devfield::DevFieldServer;
using Player = devfield::testing::DevFieldPlayer;

// Drives a gateway and a field server from client connections: Start loads and edits a scenario,
// then brings up gateway, server and player in that order, and the run tests send requests and
// wait for typed answers and pushes. A change of place has two halves, the channel entry the
// server sends and the Follow that relay-starts the player there. NextMonsters and
// NextDungeonState pick the wave and run pushes out of dev's traffic. The run tests go by wall
// time, so their waits must outlast the server's delays; the two timer tests need no connection
// and call the world directly.
constexpr int kWolfDenFirst = 1011;
constexpr int kBag = 2;

class DevFieldInstantRunTest : public ::testing::Test {
 protected:
  // A failed assertion ends only this helper, so the tests call it through
  // ASSERT_NO_FATAL_FAILURE. The first three arguments overwrite values of the loaded scenario,
  // and 0 or false leaves what the file says. failExitMs takes effect only together with
  // firstWolfAttack, and a timeLimitMs above 0 sets the exit time to 200 whatever was passed.
  void Start(int timeLimitMs = 0, bool noneCleared = false, int firstWolfAttack = 0, int failExitMs = 200) {
    std::string error;
    std::optional<DevFieldScenario> s = DevFieldScenario::Load(DEVFIELD_SCENARIOS "/main_road.json", &error);
    ASSERT_TRUE(s) << error;
    // The waves are struck down blow after blow: here the skill does not cool down.
    for (DevFieldScenario::Skill& skill : s->skills) skill.coolTimeMs = 0;
    if (firstWolfAttack > 0) {
      // Group 0, dungeon 0 has to be the one the tests enter as kWolfDenFirst, or the edits would
      // not show in the run. The reference points into the loaded scenario, which is changed in
      // place.
      nlohmann::json& run = s->dungeons["groups"][0]["dungeons"][0]["run"];
      run["waves"][0][0]["attack"] = firstWolfAttack;
      run["attackMs"] = 100;
      run["failExitMs"] = failExitMs;
    }
    if (timeLimitMs > 0) {
      nlohmann::json& run = s->dungeons["groups"][0]["dungeons"][0]["run"];
      run["timeLimitMs"] = timeLimitMs;
      run["failExitMs"] = 200;
    }
    // With nothing cleared beforehand, a next difficulty found open later owes it to the run just
    // won.
    if (noneCleared) s->dungeons["cleared"] = nlohmann::json::array();
    ASSERT_TRUE(gw.Start());
    // The scenario is moved into the server, so its edits have to be done above this line. The
    // gateway is already running because Attach and the player's port depend on it.
    field = std::make_unique<DevFieldServer>(std::move(*s));
    field->Attach(gw);
    dev = std::make_unique<Player>(gw.Port());
    ASSERT_TRUE(dev->Open());
    dev->Enter("dev", Player::SubscribingToTheBags());
  }
  // This also runs after a failed Start, when field may still be null. The clients go first, the
  // server is detached while the gateway still runs, and the gateway stops last.
  void TearDown() override {
    peer.reset();
    dev.reset();
    if (field) field->Detach();
    gw.Stop();
  }
  // Reads only the answer to the request. The channel entry that moves the player is a message of
  // its own, left for the caller to read and follow.
  std::optional<KVNF::sc_instance_dungeon_control_res> Control(int type, int dungeonId, Player* who = nullptr) {
    Player& player = who ? *who : *dev;
    KVNF::cs_instance_dungeon_control_req req;
    req.set_context(1);
    req.set_control_type(type);
    req.set_dungeon_id(dungeonId);
    player.Send(req);
    return player.Next<KVNF::sc_instance_dungeon_control_res>();
  }
  // Follows a channel entry the server sent: relay start and play start.
  std::optional<KVNF::sc_channel_relaystart_res> Follow(const KVNF::sc_channel_enter_res& entered,
                                                        Player* who = nullptr) {
    return (who ? *who : *dev).Follow(entered);
  }
  // Into the wolf den's first difficulty, relay-started there.
  std::optional<KVNF::sc_channel_relaystart_res> EnterTheDen(Player* who = nullptr) {
    Player& player = who ? *who : *dev;
    const auto entry = Control(DevFieldDungeon::kEnter, kWolfDenFirst, &player);
    // A refusal is noted without stopping; the channel entry then fails to come and the caller
    // gets nullopt to assert on.
    EXPECT_TRUE(entry && entry->result() == 0) << "the entry was refused";
    const auto moved = player.Next<KVNF::sc_channel_enter_res>();
    if (!moved) return std::nullopt;
    return Follow(*moved, &player);
  }
  // Only the first pc of a push is looked at: type 3 tells a wave or boss from a player coming in.
  // It listens on dev, so a wave of peer needs a query of its own.
  std::optional<KVNF::sc_channel_add_push> NextMonsters(int ms = 1000) {
    return dev->NextWhere<KVNF::sc_channel_add_push>(
        [](const KVNF::sc_channel_add_push& add) { return add.pc_size() > 0 && add.pc(0).type() == 3; }, ms);
  }
  // The same message tells the win, the defeat and, with dungeon id 0, the end of the run, so
  // callers tell them apart by its fields. Only the first control update of a push is looked at.
  std::optional<KVNF::PCControlInstanceDungeon> NextDungeonState(int ms = 1000) {
    const auto push = dev->NextWhere<KVNF::sc_channel_update_push>(
        [](const KVNF::sc_channel_update_push& p) {
          return p.controlupdate_size() > 0 && p.controlupdate(0).has_update_instance_dungeon();
        },
        ms);
    if (!push) return std::nullopt;
    return push->controlupdate(0).update_instance_dungeon();
  }
  void Kill(const KVNF::sc_channel_add_push& monsters) {
    for (const KVNF::PC& pc : monsters.pc()) {
      // A blow takes 50, so the count is the hit points divided by 50, rounded up: 120 gives blows
      // at 120, 70 and 20, three in all. The hit points are those of the push, so the monsters
      // must not have been struck before.
      for (std::int64_t hp = pc.hp(); hp > 0; hp -= 50) dev->UseSkill(pc.id());
    }
  }

  // Members are destroyed in reverse order, so the gateway, declared first, outlives the server
  // attached to it and the players on its port.
  devgateway::DevGateway gw;
  std::unique_ptr<DevFieldServer> field;
  std::unique_ptr<Player> dev;
  std::unique_ptr<Player> peer;
};

TEST_F(DevFieldInstantRunTest, TheRunMovesIntoItsCapsuleFightsItsWavesAndTheBossAndPaysTheWin) {
  ASSERT_NO_FATAL_FAILURE(Start(0, true));
  // Taken before the run so that the reward is checked as a difference, whatever the scenario
  // already puts into the bag.
  const std::int64_t heldBefore = dev->Held(kBag, 1001);
  const auto entry = Control(DevFieldDungeon::kEnter, kWolfDenFirst);
  ASSERT_TRUE(entry);
  ASSERT_EQ(entry->result(), 0);
  const auto moved = dev->Next<KVNF::sc_channel_enter_res>();
  ASSERT_TRUE(moved);
  EXPECT_EQ(moved->field().guid(), "dungeon_wolfden");
  EXPECT_EQ(moved->movetype(), DevFieldInstantRun::kMoveNormal);
  EXPECT_FLOAT_EQ(moved->dest_pos().x(), 2);
  // Asked between the channel entry and Follow: the run already counts before the client has
  // loaded the capsule.
  EXPECT_EQ(Control(DevFieldDungeon::kEnter, kWolfDenFirst)->result(), DevFieldDungeon::kInvalidState)
      << "one run at a time";

  const auto started = Follow(*moved);
  ASSERT_TRUE(started);
  EXPECT_EQ(started->cuid(), "dungeon_wolfden");
  const KVNF::PCControlInstanceDungeon& running = started->control().instance_dungeon();
  EXPECT_EQ(running.dungeon_id(), kWolfDenFirst);
  EXPECT_EQ(running.status(), DevFieldInstantRun::kStatusStart);
  // The limit is 600 seconds, and values from 591 up are accepted, which leaves room for a slow
  // machine.
  EXPECT_GT(running.remain_sec(), 590);
  EXPECT_LE(running.remain_sec(), 600);

  // The first actors pushed into the dungeon are its wave: the field's
  // neighbours of the scenario stay in the field.
  const auto first = dev->Next<KVNF::sc_channel_add_push>();
  ASSERT_TRUE(first);
  ASSERT_EQ(first->pc_size(), 2);
  EXPECT_EQ(first->pc(0).id(), 5101);
  Kill(*first);
  const auto second = NextMonsters();
  ASSERT_TRUE(second) << "the second wave comes once the first is dead";
  ASSERT_EQ(second->pc_size(), 1);
  Kill(*second);
  const auto appear = dev->NextWhere<KVNF::sc_channel_update_push>([](const KVNF::sc_channel_update_push& p) {
    return p.controlupdate_size() > 0 && p.controlupdate(0).has_update_ttower_boss_status();
  });
  ASSERT_TRUE(appear);
  EXPECT_EQ(appear->controlupdate(0).update_ttower_boss_status().status(), DevFieldInstantRun::kBossAppear);
  EXPECT_EQ(appear->controlupdate(0).update_ttower_boss_status().timeout(), 2000);
  // The appearance lasts 2000 ms, so the default wait of 1000 would run out before the boss stands
  // there.
  const auto boss = NextMonsters(3000);
  ASSERT_TRUE(boss) << "the boss comes after its appearance";
  EXPECT_EQ(boss->pc(0).id(), 5201);
  Kill(*boss);
  const auto reward = dev->NextWhere<KVNF::sc_channel_command_push>([](const KVNF::sc_channel_command_push& p) {
    return p.pc_size() > 0 && p.pc(0).command().item_change_reason() == "ttower_gauge_reward";
  });
  ASSERT_TRUE(reward) << "the boss's death starts the clear steps";

  // The clear steps lie between the boss's death and this state, hence the longer wait.
  const auto won = NextDungeonState(3000);
  ASSERT_TRUE(won);
  EXPECT_EQ(won->status(), DevFieldInstantRun::kStatusFinish);
  EXPECT_EQ(won->result().result(), DevFieldInstantRun::kWin);
  // The 2000 ms of the boss's appearance are part of the run, which gives the lower bound.
  EXPECT_GE(won->result().clear_time(), 2);
  ASSERT_EQ(won->result().add_list_size(), 1);
  EXPECT_EQ(won->result().add_list(0).item().key(), 1001);
  EXPECT_EQ(won->result().add_list(0).item().count(), 3);
  EXPECT_EQ(dev->Held(kBag, 1001), heldBefore + 3) << "the rewards are in the bag";

  ASSERT_TRUE(Control(DevFieldDungeon::kExit, kWolfDenFirst));
  const auto none = NextDungeonState();
  ASSERT_TRUE(none);
  // Dungeon id 0 is how the client learns that it is in no run any more; it is awaited before the
  // entry back to the field.
  EXPECT_EQ(none->dungeon_id(), 0);
  const auto back = dev->Next<KVNF::sc_channel_enter_res>();
  ASSERT_TRUE(back);
  EXPECT_EQ(back->field().guid(), "cap1");
  // Within this test the name now means the relay start's answer and hides the fixture's server.
  const auto field = Follow(*back);
  ASSERT_TRUE(field);
  EXPECT_EQ(field->cuid(), "cap1");
  EXPECT_FALSE(field->control().has_instance_dungeon());

  // Cleared: the next difficulty opens, and the run may be played again.
  KVNF::cs_instance_dungeon_lockked_info_req locked;
  locked.set_group_type(1);
  dev->Send(locked);
  const auto closed = dev->Next<KVNF::sc_instance_dungeon_lockked_info_res>();
  ASSERT_TRUE(closed);
  // The list counts from 0, so this is the group's second entry.
  EXPECT_EQ(closed->info(1).is_closed(), 0);
  EXPECT_EQ(Control(DevFieldDungeon::kEnter, kWolfDenFirst)->result(), 0);
}

// The limit of 1200 ms leaves time to relay-start and see the wolves, and the wait of 2000
// outlasts it. Start sets the exit time to 200, which comes back as exit_duration. No kExit is
// sent: the move back is the server's own doing.
TEST_F(DevFieldInstantRunTest, WhenTheTimeRunsOutTheRunIsLostAndThePlayerTakenOut) {
  ASSERT_NO_FATAL_FAILURE(Start(1200));
  ASSERT_EQ(Control(DevFieldDungeon::kEnter, kWolfDenFirst)->result(), 0);
  const auto moved = dev->Next<KVNF::sc_channel_enter_res>();
  ASSERT_TRUE(moved);
  ASSERT_TRUE(Follow(*moved));
  const auto first = NextMonsters();
  ASSERT_TRUE(first);
  const auto lost = NextDungeonState(2000);
  ASSERT_TRUE(lost);
  EXPECT_EQ(lost->result().result(), DevFieldInstantRun::kDefeat);
  EXPECT_EQ(lost->result().exit_duration(), 200);
  EXPECT_EQ(lost->result().add_list_size(), 0);
  const auto none = NextDungeonState(2000);
  ASSERT_TRUE(none) << "the server takes the player out after the exit time";
  EXPECT_EQ(none->dungeon_id(), 0);
  const auto back = dev->Next<KVNF::sc_channel_enter_res>();
  ASSERT_TRUE(back);
  EXPECT_EQ(back->field().guid(), "cap1");
  ASSERT_TRUE(Follow(*back));
  // The wolves of the lost run are gone: they take no more hits.
  dev->UseSkill(first->pc(0).id());
  // Absence can only be shown by waiting: for 300 ms no command with id 4, the one that tells a
  // hit, may arrive.
  EXPECT_FALSE(dev->NextWhere<KVNF::sc_channel_command_push>(
      [](const KVNF::sc_channel_command_push& p) { return p.pc_size() > 0 && p.pc(0).command().id() == 4; }, 300));
}

// A room shows in two places: ciid ends in its number while cuid stays the same, and the monster
// ids of the second room lie 1000000 higher, so 5101 becomes 1005101. The peer stays in its run to
// the end, which keeps the second room taken throughout.
TEST_F(DevFieldInstantRunTest, TwoRunsAtOnceStandInRoomsOfTheirOwnAndARoomIsFreeAgainAfterItsRun) {
  ASSERT_NO_FATAL_FAILURE(Start());
  peer = std::make_unique<Player>(gw.Port());
  ASSERT_TRUE(peer->Open());
  peer->Enter("peer");
  const auto mine = EnterTheDen();
  ASSERT_TRUE(mine);
  EXPECT_EQ(mine->cuid(), "dungeon_wolfden");
  EXPECT_EQ(mine->ciid(), "dungeon_wolfden-run0");
  const auto myWave = NextMonsters();
  ASSERT_TRUE(myWave);
  EXPECT_EQ(myWave->pc(0).id(), 5101);

  const auto theirs = EnterTheDen(peer.get());
  ASSERT_TRUE(theirs);
  EXPECT_EQ(theirs->cuid(), "dungeon_wolfden") << "the client loads the dungeon's own capsule";
  EXPECT_EQ(theirs->ciid(), "dungeon_wolfden-run1");
  // This covers dev as seen by peer at its relay start; the 300 ms wait further down covers the
  // other direction, peer (1002) arriving at dev.
  for (const KVNF::PC& pc : theirs->pc()) EXPECT_NE(pc.id(), 1001) << "the other run's player stands elsewhere";
  const auto theirWave = peer->NextWhere<KVNF::sc_channel_add_push>(
      [](const KVNF::sc_channel_add_push& add) { return add.pc_size() > 0 && add.pc(0).type() == 3; });
  ASSERT_TRUE(theirWave);
  EXPECT_EQ(theirWave->pc(0).id(), 1005101) << "the runs share no monster";
  EXPECT_FALSE(dev->NextWhere<KVNF::sc_channel_add_push>(
      [](const KVNF::sc_channel_add_push& add) { return add.pc_size() > 0 && add.pc(0).id() == 1002; }, 300))
      << "the other run's player came into this one";

  // Killing one run's wolf leaves the other's standing.
  Kill(*myWave);
  peer->UseSkill(theirWave->pc(0).id());
  const auto struck = peer->NextWhere<KVNF::sc_channel_command_push>([&](const KVNF::sc_channel_command_push& p) {
    return p.pc_size() > 0 && p.pc(0).id() == theirWave->pc(0).id() && p.pc(0).command().id() == 4;
  });
  ASSERT_TRUE(struck);
  EXPECT_EQ(struck->pc(0).command().value(), 50) << "a full hit: that wolf was not the one killed";

  // The first run ends; its room is the next run's.
  ASSERT_TRUE(Control(DevFieldDungeon::kExit, kWolfDenFirst));
  const auto back = dev->Next<KVNF::sc_channel_enter_res>();
  ASSERT_TRUE(back);
  ASSERT_TRUE(Follow(*back));
  // The second room is still in use here, so getting run0 shows that the freed room is given out
  // again rather than the number counting on.
  const auto again = EnterTheDen();
  ASSERT_TRUE(again);
  EXPECT_EQ(again->ciid(), "dungeon_wolfden-run0");
}

// An attack of 400 is more than the player's hit points, so the first strike fells it and no blows
// need counting. Strike, fall, lost run and exit are awaited in that order.
TEST_F(DevFieldInstantRunTest, MonstersHitBackAndAPlayerStruckDownLosesTheRunAndRisesInTheField) {
  ASSERT_NO_FATAL_FAILURE(Start(0, false, 400));
  ASSERT_TRUE(EnterTheDen());
  const auto first = NextMonsters();
  ASSERT_TRUE(first);
  const std::int64_t wolf = first->pc(0).id();
  const auto hit = dev->NextWhere<KVNF::sc_channel_command_push>([](const KVNF::sc_channel_command_push& p) {
    return p.pc_size() > 0 && p.pc(0).id() == 1001 && p.pc(0).command().id() == 4;
  });
  ASSERT_TRUE(hit) << "the wolf did not strike";
  // In a hit the pc is the one struck, and target_id names the one who struck it.
  EXPECT_EQ(hit->pc(0).command().target_id(), wolf);
  ASSERT_GT(hit->pcupdate_size(), 0);
  ASSERT_GT(hit->pcupdate(0).hp_size(), 0);
  EXPECT_EQ(hit->pcupdate(0).hp(0), 0);
  // The strike of 400 is cut to what the player had left: a lower value together with hit points
  // of 0 shows it.
  EXPECT_LT(hit->pc(0).command().value(), 400) << "no more than the hit points the player has";
  const auto down = dev->NextWhere<KVNF::sc_channel_command_push>([](const KVNF::sc_channel_command_push& p) {
    return p.pc_size() > 0 && p.pc(0).id() == 1001 && p.pc(0).command().id() == 1;
  });
  ASSERT_TRUE(down) << "the player did not fall";
  const auto lost = NextDungeonState(2000);
  ASSERT_TRUE(lost);
  EXPECT_EQ(lost->result().result(), DevFieldInstantRun::kDefeat);
  EXPECT_EQ(lost->pc_status(), 2) << "the player's state says it fell";
  EXPECT_EQ(lost->result().add_list_size(), 0);
  const auto none = NextDungeonState(2000);
  ASSERT_TRUE(none) << "the server takes the player out after the exit time";
  const auto back = dev->Next<KVNF::sc_channel_enter_res>();
  ASSERT_TRUE(back);
  const auto field = Follow(*back);
  ASSERT_TRUE(field);
  EXPECT_EQ(field->cuid(), "cap1");
  ASSERT_GT(field->pc_size(), 0);
  EXPECT_EQ(field->pc(0).hp(), field->pc(0).hp_max()) << "the player rises in the field";
  // Without this, 0 hit points out of a maximum of 0 would pass the check above.
  EXPECT_GT(field->pc(0).hp(), 0);
}

TEST_F(DevFieldInstantRunTest, APlayerWhoFellInTheRunAndGivesUpIsTakenOutAtOnce) {
  // The run would keep the fallen player for a minute.
  ASSERT_NO_FATAL_FAILURE(Start(0, false, 400, 60000));
  ASSERT_TRUE(EnterTheDen());
  ASSERT_TRUE(NextMonsters());
  const auto lost = NextDungeonState(2000);
  ASSERT_TRUE(lost);
  // A run lost by time also reports kDefeat; status 2 makes sure that it was the fall.
  ASSERT_EQ(lost->pc_status(), 2) << "the player did not fall";
  // 300 ms is longer than the exit time of 200 the other tests use, so a run that ignored the
  // 60000 would be caught here.
  EXPECT_FALSE(dev->Next<KVNF::sc_channel_enter_res>(300)) << "taken out before it gave up";
  dev->Send(KVNF::cs_groggy_action_req());
  // The default wait of one second is far below the 60000 ms exit time, so an end seen here comes
  // from the give-up.
  const auto none = NextDungeonState();
  ASSERT_TRUE(none) << "the give-up does not end the run";
  EXPECT_EQ(none->dungeon_id(), 0);
  const auto back = dev->Next<KVNF::sc_channel_enter_res>();
  ASSERT_TRUE(back) << "the give-up does not take the player out";
  const auto field = Follow(*back);
  ASSERT_TRUE(field);
  EXPECT_EQ(field->cuid(), "cap1");
  ASSERT_GT(field->pc_size(), 0);
  EXPECT_EQ(field->pc(0).hp(), field->pc(0).hp_max()) << "the player rises whole in the field";
  EXPECT_GT(field->pc(0).hp(), 0);
}

// The world's timers, driven by hand.
TEST(DevFieldWorldTimerTest, ATimerRunsOnceIsReplacedByNameAndEndsWithItsSession) {
  devfield::DevFieldWorld world;
  devfield::DevFieldSession& session = world.Session(1);
  world.Select(session, world.Scenario().characters.front());
  // Timers are looked up by character id, not by the session's id of 1. The copy lets the check
  // after EndSession do without the ended session.
  const std::int64_t pc = session.characterId;
  int runs = 0, replaced = 0;
  world.StartTimer(session, "a", 0, [&](devfield::DevFieldCall&) { ++replaced; });
  // The same name again drops the first callback. That replaced stays 0 also shows that StartTimer
  // does not itself run a timer with a delay of 0.
  world.StartTimer(session, "a", 0, [&](devfield::DevFieldCall& call) {
    ++runs;
    EXPECT_EQ(call.Session().id, 1);
  });
  world.StartTimer(session, "later", 60000, [&](devfield::DevFieldCall&) { ++runs; });
  ASSERT_TRUE(world.NextTimerDue());
  world.RunDueTimers();
  // The second pass would raise runs to 2 if a timer stayed in place after running.
  world.RunDueTimers();
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(replaced, 0);
  EXPECT_TRUE(world.HasTimer(pc, "later"));
  EXPECT_TRUE(world.CancelTimer(pc, "later"));
  // "a" has run and "later" is cancelled, so no due time is left.
  EXPECT_FALSE(world.NextTimerDue());

  world.StartTimer(session, "b", 0, [&](devfield::DevFieldCall&) { ++runs; });
  // "b" is already due but no pass has run it yet, so the end of the session has to remove it
  // before the pass below.
  world.EndSession(1);
  EXPECT_FALSE(world.HasTimer(pc, "b")) << "the link's end cancels the character's timers";
  world.RunDueTimers();
  EXPECT_EQ(runs, 1);
}

// On a clock the test drives, a timer comes due as that clock reaches it,
// however much wall time passes.
TEST(DevFieldWorldTimerTest, OnItsOwnClockATimerIsDueWhenThatClockReachesIt) {
  devfield::DevFieldWorld world;
  std::int64_t nowMs = 1000;
  // Set before StartTimer, which works out the due time from this clock: 1000 + 600 = 1600. The
  // pass at 1599 does nothing and the one at 1600 runs the timer, so the bound is inclusive and
  // the test never sleeps.
  world.SetTimerClock([&] { return nowMs; });
  devfield::DevFieldSession& session = world.Session(1);
  world.Select(session, world.Scenario().characters.front());
  int runs = 0;
  world.StartTimer(session, "grow", 600, [&](devfield::DevFieldCall&) { ++runs; });
  EXPECT_EQ(world.NextTimerDue(), std::optional<std::int64_t>(1600));
  nowMs = 1599;
  world.RunDueTimers();
  EXPECT_EQ(runs, 0) << "not due before its clock reaches it";
  nowMs = 1600;
  world.RunDueTimers();
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(world.NextTimerDue());
}

}  // namespace
