// The field server as a shared world: several sessions at once on plain
// gateway clients, what one player does reaching the others, the shared
// monsters, per-session faults, the state file and the registry of the
// features' handlers.
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "engine/io/Json.h"
#include "net/connector/records/channel.pb.h"
#include "net/connector/records/community.pb.h"
#include "net/connector/records/instance_dungeon.pb.h"
#include "net/connector/records/login.pb.h"
#include "net/connector/records/pvp_ranking.pb.h"
#include "net/connector/records/skill.pb.h"
#include "tools/devfield/DevFieldCall.h"
#include "tools/devfield/DevFieldRegistry.h"
#include "tools/devfield/DevFieldServer.h"
#include "tools/devfield/DevFieldSession.h"
#include "tools/devfield/DevFieldState.h"
#include "tools/devgateway/DevGateway.h"
#include "tools/devfield/testing/DevFieldPlayer.h"
#include "tools/devfield/testing/DevFieldStateFileTest.h"

namespace {

namespace fs = std::filesystem;
using devfield::DevFieldFault;
using devfield::DevFieldScenario;
using devfield::DevFieldServer;

constexpr std::int64_t kDevFieldWorldTestTester = 1001;  // the "dev" account's character
constexpr std::int64_t kPeer = 1002;    // the "peer" account's
// Both monster tests look for this id, in the add pushes and as the actor of the command pushes.
constexpr std::int64_t kWolf = 3001;

// A load failure is recorded with EXPECT and an empty scenario returned, because this runs in
// member initialisers and returns a value, where a fatal ASSERT cannot be used. The file name is
// joined to the DEVFIELD_SCENARIOS literal by the preprocessor's string pasting.
DevFieldScenario MainRoad() {
  std::string error;
  std::optional<DevFieldScenario> s = DevFieldScenario::Load(DEVFIELD_SCENARIOS "/main_road.json", &error);
  EXPECT_TRUE(s) << error;
  return s.value_or(DevFieldScenario{});
}

using Player = devfield::testing::DevFieldPlayer;

// Searches the whole list, so a test does not depend on where in it the neighbour stands.
bool Lists(const KVNF::sc_channel_relaystart_res& res, std::int64_t id) {
  for (const KVNF::PC& pc : res.pc()) {
    if (pc.id() == id) return true;
  }
  return false;
}

// The actor of an add push the player receives next with the id (past the
// scenario's own add pushes).
std::optional<KVNF::PC> Added(Player& player, std::int64_t id) {
  // Add pushes read on the way to the match are gone afterwards. A test that looks for two ids
  // must therefore ask in the order they arrive. The search ends with nullopt once Next has no
  // further push to give.
  while (const auto add = player.Next<KVNF::sc_channel_add_push>()) {
    for (const KVNF::PC& pc : add->pc()) {
      if (pc.id() == id) return pc;
    }
  }
  return std::nullopt;
}

// Gives each test its own gateway and its own world, so a killed wolf or a set fault never carries
// over. The players are locals of the test body and are gone before TearDown runs, unless a test
// keeps them elsewhere.
class DevFieldWorldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The gateway must be up before the field attaches. ASSERT leaves SetUp on failure, and the
    // test body is then skipped.
    ASSERT_TRUE(gw.Start());
    field.Attach(gw);
  }
  void TearDown() override {
    // The field lets go of the gateway while that is still running, the reverse of the order in
    // SetUp.
    field.Detach();
    gw.Stop();
  }

  // Hands out a pointer so that a test can end the link early by resetting it. The order of the
  // calls matters to tests that name a session by number: the first player joined is session 1,
  // the second is session 2.
  std::unique_ptr<Player> Join() {
    auto p = std::make_unique<Player>(gw.Port());
    EXPECT_TRUE(p->Open());
    return p;
  }

  // Declared before the field, so it is destroyed after it.
  devgateway::DevGateway gw;
  DevFieldServer field{MainRoad()};
};

// Each sees the other come into the capsule, move and use a skill; one that
// goes back to the character list leaves the other's field.
TEST_F(DevFieldWorldTest, TwoPlayersSeeEachOtherComeMoveActAndGo) {
  auto tester = Join();
  auto peer = Join();
  // The peer's link is already open here but has not entered, so the check below shows that a
  // connection alone puts no character into the field.
  const auto first = tester->Enter("dev");
  EXPECT_TRUE(Lists(first, kDevFieldWorldTestTester));
  EXPECT_FALSE(Lists(first, kPeer)) << "a character whose player is away is no neighbour";
  const auto second = peer->Enter("peer");
  ASSERT_GT(second.pc_size(), 0);
  EXPECT_EQ(second.pc(0).id(), kPeer);
  EXPECT_TRUE(Lists(second, kDevFieldWorldTestTester)) << "the relay start lists the player already there";
  // The two learn of each other by different ways: the newcomer from its relay start, the one
  // already there from an add push.
  const auto added = Added(*tester, kPeer);
  ASSERT_TRUE(added);
  EXPECT_EQ(added->name(), "Peer");
  EXPECT_EQ(added->key(), 10001);

  KVNF::cs_channel_update_position_req step;
  const auto stands = field.CharacterState(kPeer);  // a move starts where the server has the character
  ASSERT_TRUE(stands);
  // Only x and z are sent. They match indexes 0 and 2 of the server's position array.
  step.mutable_current_pos()->set_x(stands->pos[0]);
  step.mutable_current_pos()->set_z(stands->pos[2]);
  step.mutable_target_pos()->set_x(7);
  step.mutable_target_pos()->set_z(8);
  step.set_duration(200);
  peer->Send(step);
  const auto moved = tester->Next<KVNF::sc_channel_update_position_push>();
  ASSERT_TRUE(moved);
  EXPECT_EQ(moved->id(), kPeer);
  EXPECT_EQ(moved->target_pos().x(), 7);
  EXPECT_EQ(moved->duration(), 200);
  // The push has already arrived, so the server has dealt with the move by the time its state is
  // read.
  EXPECT_EQ(field.CharacterState(kPeer)->pos[2], 8) << "the move's end is the character's place";

  KVNF::cs_channel_action_req walk;
  walk.mutable_command()->set_id(0);
  walk.mutable_command()->set_movespd(3);
  walk.mutable_command()->mutable_target_pos()->set_x(9);
  tester->Send(walk);
  // Builds a filter for one actor's command pushes. The id is captured by value, so the returned
  // filter stays valid after this call ends. The size check comes first because pc(0) may not be
  // read on an empty list.
  auto of = [](std::int64_t id) {
    return [id](const KVNF::sc_channel_command_push& p) { return p.pc_size() > 0 && p.pc(0).id() == id; };
  };
  const auto walked = peer->NextWhere<KVNF::sc_channel_command_push>(of(kDevFieldWorldTestTester));
  ASSERT_TRUE(walked);
  EXPECT_EQ(walked->pc(0).id(), kDevFieldWorldTestTester);
  EXPECT_EQ(walked->pc(0).command().id(), 0);
  EXPECT_EQ(walked->pc(0).command().target_pos().x(), 9);
  EXPECT_GT(walked->pc(0).command().seq(), 0);

  // The cast carries target id 0, which is none of the ids in this test. The other player sees it
  // as command id 7, with the skill's key 1101 as its value.
  peer->UseSkill(0);
  const auto cast = tester->NextWhere<KVNF::sc_channel_command_push>(of(kPeer));
  ASSERT_TRUE(cast);
  EXPECT_EQ(cast->pc(0).id(), kPeer);
  EXPECT_EQ(cast->pc(0).command().id(), 7);
  EXPECT_EQ(cast->pc(0).command().value(), 1101);

  // The peer's link stays open here, so the del push comes from leaving the field and not from a
  // lost connection.
  peer->Send(KVNF::cs_return_to_select_pc_req{});
  const auto gone = tester->Next<KVNF::sc_channel_del_push>();
  ASSERT_TRUE(gone);
  ASSERT_EQ(gone->pc_size(), 1);
  EXPECT_EQ(gone->pc(0), kPeer);
  EXPECT_EQ(gone->reason(), 0);
}

TEST_F(DevFieldWorldTest, ADroppedLinkTakesItsCharacterOutOfTheOthersField) {
  auto tester = Join();
  auto peer = Join();
  tester->Enter("dev");
  peer->Enter("peer");
  ASSERT_TRUE(Added(*tester, kPeer));
  peer.reset();  // the peer's link ends without a word
  const auto gone = tester->Next<KVNF::sc_channel_del_push>();
  ASSERT_TRUE(gone);
  EXPECT_EQ(gone->pc(0), kPeer);
  // And so does a link the server drops.
  auto again = Join();
  again->Enter("peer");
  // Waits until the tester has seen the second entry, so the del push read next belongs to this
  // entry and not to the first one.
  ASSERT_TRUE(Added(*tester, kPeer));
  // The player that joined last is expected at the back of the list. Dropping another entry could
  // cut the tester's own link, which has to stay open to hear the del push.
  gw.DropLink(gw.OpenSessions().back());
  const auto dropped = tester->Next<KVNF::sc_channel_del_push>();
  ASSERT_TRUE(dropped);
  EXPECT_EQ(dropped->pc(0), kPeer);
}

// Both hit the wolf: every hit and the one death reach both, and a dead
// wolf takes no more hits from anyone.
TEST_F(DevFieldWorldTest, BothPlayersSeeTheSharedWolfDieOnce) {
  auto tester = Join();
  auto peer = Join();
  tester->Enter("dev");
  peer->Enter("peer");
  // Skips pushes until one shows the wolf with command 4, a hit, and returns the hit points it
  // leaves. The value -1 means that no further push came. Everything skipped is lost, so a death
  // push is only counted later if it comes after the hit that caused it.
  auto hpOfNextHit = [](Player& p) -> std::int64_t {
    for (;;) {
      const auto push = p.Next<KVNF::sc_channel_command_push>();
      if (!push) return -1;
      if (push->pc(0).id() == kWolf && push->pc(0).command().id() == 4) return push->pcupdate(0).hp(0);
    }
  };
  // Counts the wolf's command 1 pushes until none arrives within the given time. The comparison
  // adds 1 for a death and 0 for any other push.
  auto deaths = [](Player& p, int ms) {
    int n = 0;
    while (const auto push = p.Next<KVNF::sc_channel_command_push>(ms)) {
      n += push->pc(0).id() == kWolf && push->pc(0).command().id() == 1;
    }
    return n;
  };
  // Two strikes empty the wolf: 30 hit points are left after the tester's, 0 after the peer's.
  // Each value is read from both streams, so the hit points are shown to be shared and not kept
  // per player.
  tester->UseSkill(kWolf);
  EXPECT_EQ(hpOfNextHit(*tester), 30);
  EXPECT_EQ(hpOfNextHit(*peer), 30);
  peer->UseSkill(kWolf);
  EXPECT_EQ(hpOfNextHit(*peer), 0);
  EXPECT_EQ(hpOfNextHit(*tester), 0);
  // Both strike the dead wolf again before the deaths are counted. If a strike on a dead monster
  // killed it once more, the count would be 2 or 3 instead of 1.
  tester->UseSkill(kWolf);
  peer->UseSkill(kWolf);
  EXPECT_EQ(deaths(*tester, 300), 1);
  EXPECT_EQ(deaths(*peer, 300), 1);
  // One entering later is shown the wolf as it is.
  auto late = Join();
  late->Enter("dev");  // takes the tester's character over
  const auto wolf = Added(*late, kWolf);
  ASSERT_TRUE(wolf);
  EXPECT_EQ(wolf->hp(), 0);
}

// A player struck to 0 hit points dies in everyone's field, takes no more
// hits, and rises with its next entry.
TEST_F(DevFieldWorldTest, APlayerStruckDownDiesForEveryoneAndRisesWithItsNextEntry) {
  auto tester = Join();
  auto peer = Join();
  tester->Enter("dev");
  peer->Enter("peer");
  // Filters on the actor and the command together: 4 is a hit and 1 is a death. The struck player
  // and the striker can so be checked with the same test.
  auto on = [](std::int64_t id, int command) {
    return [id, command](const KVNF::sc_channel_command_push& p) {
      return p.pc_size() > 0 && p.pc(0).id() == id && p.pc(0).command().id() == command;
    };
  };
  peer->UseSkill(kDevFieldWorldTestTester);
  const auto hit = tester->NextWhere<KVNF::sc_channel_command_push>(on(kDevFieldWorldTestTester, 4));
  ASSERT_TRUE(hit);
  // The first strike leaves 50, so the second one of the same size brings the player to 0 and must
  // show as a death.
  EXPECT_EQ(hit->pcupdate(0).hp(0), 50);
  ASSERT_TRUE(peer->SkillReady());
  peer->UseSkill(kDevFieldWorldTestTester);
  EXPECT_TRUE(tester->NextWhere<KVNF::sc_channel_command_push>(on(kDevFieldWorldTestTester, 1))) << "the struck one sees itself die";
  EXPECT_TRUE(peer->NextWhere<KVNF::sc_channel_command_push>(on(kDevFieldWorldTestTester, 1))) << "and so does the striker";
  EXPECT_EQ(field.CharacterState(kDevFieldWorldTestTester)->hp, 0);
  // With the skill ready again, the missing hit below can only be due to the target being dead,
  // not to a skill that could not be used yet.
  ASSERT_TRUE(peer->SkillReady());
  peer->UseSkill(kDevFieldWorldTestTester);
  // Absence can only be shown by waiting, here for 300 ms.
  EXPECT_FALSE(tester->NextWhere<KVNF::sc_channel_command_push>(on(kDevFieldWorldTestTester, 4), 300));
  tester->Send(KVNF::cs_channel_enter_req{});
  // The answer is awaited before the state is read, so the entry has been handled when the hit
  // points are compared with 100.
  ASSERT_TRUE(tester->Next<KVNF::sc_channel_enter_res>());
  EXPECT_EQ(field.CharacterState(kDevFieldWorldTestTester)->hp, 100);
}

// A chat line goes to every player whose character logged into the same
// circle, the sender's own too, with one rising sequence number.
TEST_F(DevFieldWorldTest, TheCommunityRelaysALineToTheOthersOfItsCircle) {
  // One id for all three tunnels, so what sets the third player apart is the missing login and not
  // a different tunnel.
  constexpr std::uint64_t kCommunitySid = 0x0002000100020000ULL;
  auto tester = Join();
  auto peer = Join();
  // This player opens the tunnel but never selects a character or logs into the circle.
  auto away = Join();
  tester->Select("dev");
  peer->Select("peer");
  for (Player* p : {tester.get(), peer.get(), away.get()}) ASSERT_TRUE(p->OpenTunnel(1, kCommunitySid));
  KVNC::cs_community_login_req join;
  join.mutable_info()->set_type(1);
  for (Player* p : {tester.get(), peer.get()}) {
    p->Send(join, 1);
    // Each login is answered before the line is sent, so both players are members by then and
    // neither can miss it.
    const auto joined = p->Next<KVNC::sc_community_login_res>();
    ASSERT_TRUE(joined);
    EXPECT_EQ(joined->result(), 0);
  }
  // The request names no sender. The id and name checked below are filled in by the server from
  // the character the peer selected.
  KVNC::cs_community_message_req line;
  line.add_messages()->set_type(1);
  peer->Send(line, 1);
  for (Player* p : {peer.get(), tester.get()}) {
    const auto heard = p->Next<KVNC::sc_community_message_push>();
    ASSERT_TRUE(heard);
    EXPECT_EQ(heard->messages(0).sender_id(), kPeer);
    EXPECT_EQ(heard->messages(0).sender_name(), "Peer");
    EXPECT_EQ(heard->messages(0).seq(), 1);
  }
  EXPECT_FALSE(away->Next<KVNC::sc_community_message_push>(200)) << "not in the circle";
}

TEST_F(DevFieldWorldTest, AFaultMayMeetTheRequestsOfOneSessionAlone) {
  auto first = Join();
  auto second = Join();
  // The 7 is the result the refused login is answered with, and the last value, 2, is the session
  // it applies to. The second player joined is session 2, so the same login gets 0 on the first
  // link and 7 on the second.
  field.SetFault("cs_login_req", DevFieldFault{DevFieldFault::Kind::kFail, 7, 0, -1, 2});
  KVNF::cs_login_req login;
  login.mutable_login()->set_login_id("dev");
  login.mutable_login()->set_session_key("1");
  first->Send(login);
  second->Send(login);
  EXPECT_EQ(first->Next<KVNF::sc_login_res>()->result(), 0);
  EXPECT_EQ(second->Next<KVNF::sc_login_res>()->result(), 7);
  // A request of the first session may be answered with a record that does
  // not decode, or end its link.
  field.SetFault("cs_dimension_info_req", DevFieldFault{DevFieldFault::Kind::kBadRecord, 0, 0, 1, 1});
  first->Send(KVNF::cs_dimension_info_req{});
  EXPECT_FALSE(first->Next<KVNF::sc_dimension_info_res>(200));
  first->Send(KVNF::cs_dimension_info_req{});
  EXPECT_TRUE(first->Next<KVNF::sc_dimension_info_res>()) << "the fault met one request";
  // The login fault is set anew for session 1, which so far had its logins answered.
  field.SetFault("cs_login_req", DevFieldFault{DevFieldFault::Kind::kDropLink, 0, 0, 1, 1});
  first->Send(login);
  EXPECT_TRUE(gw.WaitForSessionEnd(1, std::chrono::seconds(1)));
  // The other session must still be served after the drop, which shows that only one link was
  // ended.
  second->Send(KVNF::cs_dimension_info_req{});
  EXPECT_TRUE(second->Next<KVNF::sc_dimension_info_res>());
}

// A feature is a set of handlers registered once: by request name, by the
// command id of a channel action (the action's answer comes first, from the
// server), and a check of its part of the state.
TEST_F(DevFieldWorldTest, AFeatureAddsItsAnswersThroughTheRegistry) {
  // Atomic, so the count is well defined whichever thread the server runs the handler on.
  std::atomic<int> actions = 0;
  field.AddFeature([&actions](devfield::DevFieldRegistry& registry) {
    registry.Add("cs_channel_clear_all_nextaction_req", [](devfield::DevFieldCall& call) {
      KVNF::sc_channel_clear_all_nextaction_res res;
      res.set_context(call.Request<KVNF::cs_channel_clear_all_nextaction_req>().context());
      // The session's id travels back in the duration field. The check for 1 below so proves that
      // the handler was given the session that sent the request.
      res.set_duration(call.Session().id);
      call.Answer(res);
    });
    registry.AddAction(42, [&actions](devfield::DevFieldCall&) { ++actions; });
  });
  // The server already holds a handler for the login, so adding a second one throws, and the
  // exception passes out through AddFeature to the caller.
  EXPECT_THROW(field.AddFeature([](devfield::DevFieldRegistry& registry) {
    registry.Add("cs_login_req", [](devfield::DevFieldCall&) {});
  }), std::logic_error) << "a request has one handler";
  auto player = Join();
  KVNF::cs_channel_clear_all_nextaction_req clear;
  clear.set_context(5);
  player->Send(clear);
  const auto cleared = player->Next<KVNF::sc_channel_clear_all_nextaction_res>();
  ASSERT_TRUE(cleared);
  EXPECT_EQ(cleared->context(), 5);
  EXPECT_EQ(cleared->duration(), 1);
  // The handler for action 42 only counts. The answer with context 6 comes from the server itself,
  // which shows that an action handler need not answer the action.
  KVNF::cs_channel_action_req act;
  act.mutable_command()->set_id(42);
  act.mutable_command()->set_context(6);
  player->Send(act);
  EXPECT_EQ(player->Next<KVNF::sc_channel_action_res>()->context(), 6);
  EXPECT_EQ(actions, 1);

  // This registry belongs to no server and holds only what is added here, so even the login
  // request has no handler in it.
  devfield::DevFieldRegistry registry;
  registry.AddState("x", [](const nlohmann::json& part, std::string*) { return part.contains("ok"); });
  std::string why;
  EXPECT_TRUE(registry.CheckState("x", {{"ok", 1}}, &why));
  EXPECT_FALSE(registry.CheckState("x", nlohmann::json::object(), &why));
  // A feature nobody registered is refused too. The check added above never writes a reason, so
  // the text found in why comes from the registry.
  EXPECT_FALSE(registry.CheckState("unknown", nlohmann::json::object(), &why));
  EXPECT_FALSE(why.empty());
  EXPECT_EQ(registry.Find("cs_login_req"), nullptr);
}

// Adds nothing to its base and only gives these tests a suite name of their own. The folder dir_
// and the path file_ come from the base.
class DevFieldStateTest : public devfield::testing::DevFieldStateFileTest {};

// A character's place, hit points and skill levels outlive the server with
// a state file, and its next login entry puts it back there.
TEST_F(DevFieldStateTest, TheStateFileKeepsTheCharactersAcrossRuns) {
  {
    // The block ends the first run completely: client, server and gateway are destroyed before the
    // second run reads the file.
    devgateway::DevGateway gw;
    ASSERT_TRUE(gw.Start());
    DevFieldServer field(MainRoad());
    std::string error;
    // The file is taken before the field attaches, so no player can enter a world whose saved
    // state has not been read yet.
    ASSERT_TRUE(field.UseStateFile(file_, &error)) << error;  // none yet: a fresh world
    field.Attach(gw);
    Player player(gw.Port());
    ASSERT_TRUE(player.Open());
    player.Enter("dev");
    KVNF::cs_channel_update_position_req step;
    step.mutable_target_pos()->set_x(7);
    step.mutable_target_pos()->set_z(8);
    player.Send(step);
    KVNF::cs_skill_change_req learn;
    learn.set_action(1);
    learn.set_key(1101);
    learn.set_value(2);
    player.Send(learn);
    // Nothing is awaited for the move itself. The answer to this later request on the same link is
    // what the test waits for before it detaches.
    ASSERT_EQ(player.Next<KVNF::sc_skill_change_res>()->result(), 0);
    field.Detach();  // writes the state
    gw.Stop();
  }
  ASSERT_TRUE(fs::exists(file_));
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1) << "no temporary file left";

  devgateway::DevGateway gw;
  ASSERT_TRUE(gw.Start());
  DevFieldServer field(MainRoad());
  std::string error;
  ASSERT_TRUE(field.UseStateFile(file_, &error)) << error;
  // Read before any client connects, so these values can only come from the file.
  const auto kept = field.CharacterState(kDevFieldWorldTestTester);
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->capsule, "cap1");
  EXPECT_EQ(kept->pos[0], 7);
  EXPECT_EQ(kept->pos[2], 8);
  EXPECT_EQ(kept->hp, 100);
  field.Attach(gw);
  Player player(gw.Port());
  ASSERT_TRUE(player.Open());
  // Selecting and entering are done as separate steps here because the test needs the enter answer
  // itself, which tells the capsule and the place the character is put at.
  player.Select("dev");
  player.Send(KVNF::cs_channel_enter_req{});
  const auto entered = player.Next<KVNF::sc_channel_enter_res>();
  ASSERT_TRUE(entered);
  EXPECT_EQ(entered->field().guid(), "cap1");
  EXPECT_EQ(entered->dest_pos().x(), 7);
  EXPECT_EQ(entered->dest_pos().z(), 8);
  player.Send(KVNF::cs_skill_list_req{});
  const auto skills = player.Next<KVNF::sc_skill_list_res>();
  ASSERT_TRUE(skills);
  ASSERT_GT(skills->active_size(), 0);
  // The learned skill, key 1101, is expected as the first active one of the scenario's character.
  EXPECT_EQ(skills->active(0).level(), 2);
  field.Detach();
  gw.Stop();
}

// What a run writes of a character's arcade best and dungeons (a dungeon
// request that only reads the part writes it too) reads back at the next
// start: the save and the start read the file by the same checks.
TEST_F(DevFieldStateTest, ArcadeAndDungeonPartsOfASavedWorldStartAgain) {
  {
    devgateway::DevGateway gw;
    ASSERT_TRUE(gw.Start());
    DevFieldServer field(MainRoad());
    std::string error;
    ASSERT_TRUE(field.UseStateFile(file_, &error)) << error;
    field.Attach(gw);
    Player player(gw.Port());
    ASSERT_TRUE(player.Open());
    player.Enter("dev");
    KVNF::cs_gamecenter_ranking_set_req score;
    score.set_game_id("ladder");
    score.set_total_score(1200);
    score.set_memo("ACE");
    score.set_score1(1);
    player.Send(score);
    ASSERT_EQ(player.Next<KVNF::sc_gamecenter_ranking_set_res>()->result(), 0);
    KVNF::cs_instance_dungeon_info_req refused;
    // Only the arrival of an answer is checked for this id, not its result. What matters is that
    // handling the request leaves a dungeons part in the state, which is looked for after the
    // restart.
    refused.add_dungeon_id_list(-5);
    player.Send(refused);
    ASSERT_TRUE(player.Next<KVNF::sc_instance_dungeon_info_res>());
    field.Detach();
    gw.Stop();
    // Asked after Detach because that is when the state is written. An empty text means the save
    // did not fail.
    EXPECT_TRUE(field.SaveFailure().empty()) << field.SaveFailure();
  }
  // The second server is never attached to a gateway, since taking the file is enough to run the
  // checks on it.
  DevFieldServer field(MainRoad());
  std::string error;
  ASSERT_TRUE(field.UseStateFile(file_, &error)) << error;
  const auto kept = field.CharacterState(kDevFieldWorldTestTester);
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->features["arcade"]["ladder"]["total"], 1200);
  EXPECT_TRUE(kept->features.contains("dungeons"));
}

// A save reads its text back by the features' checks: a part its feature
// refuses is not written, and the file keeps the last good state.
TEST_F(DevFieldStateTest, ASaveThatItsFeaturesWouldRefuseIsNotWritten) {
  devfield::DevFieldState state;
  devfield::DevFieldScenario::Character pc;
  pc.id = 1001;
  // The reference points into the state, so each change made through it is what the next Save
  // writes.
  devfield::DevFieldCharacter& c = state.Of(pc);
  // The double braces make a JSON object with one member, \"ok\": 1, and not a list.
  c.features["x"] = {{"ok", 1}};
  const devfield::DevFieldState::FeatureCheck check = [](const std::string& feature, const nlohmann::json& part,
                                                         std::string* why) {
    if (feature == "x" && part.contains("ok")) return true;
    *why = "refused";
    return false;
  };
  std::string error;
  ASSERT_TRUE(state.Save(file_, check, &error)) << error;
  // An empty object lacks \"ok\", so the check now refuses the part that it accepted a moment ago.
  c.features["x"] = nlohmann::json::object();
  EXPECT_FALSE(state.Save(file_, check, &error));
  // The error joins the feature's name with the reason its check wrote.
  EXPECT_NE(error.find("feature \"x\": refused"), std::string::npos) << error;
  const auto back = devfield::DevFieldState::Load(file_, check, &error);
  ASSERT_TRUE(back) << error;
  EXPECT_TRUE(back->Find(1001)->features["x"].contains("ok")) << "the last good file stays";
}

// A bad state file is refused whole, with what is wrong, and the state the
// server had stays.
TEST_F(DevFieldStateTest, ABadStateFileIsRefusedWhole) {
  // Its 40 hit points differ from the 100 the character has in a fresh world, so reading 40 proves
  // that this file was taken and, later, that it was kept.
  const std::string good = R"({"version": 1, "characters": [{"id": 1001, "hp": 40, "hpMax": 100,
      "capsule": "cap2", "pos": [1, 2, 3, 0], "features": {"skills": {"levels": {"1101": 3}}}}]})";
  // Holds bare pointers, so texts that are built at run time need an owner that lives until the
  // loop below is done.
  struct Case {
    const char* text;
    const char* says;
  };
  // Each text pairs with a fragment its error must contain. Several numbers would pass if cut to
  // 32 bits: 4294967297 becomes 1, the right version, 4294967299 becomes 3 and 4294967296 becomes
  // 0. As a signed 64-bit value 18446744073709551615 would turn into -1. And 1e300 fits a double
  // but not a float.
  const Case cases[] = {
      {"{\"version\": 1, \"characters\": [", "parse"},
      {"[]", "object"},
      {R"({"version": 2, "characters": []})", "version"},
      {R"({"version": 4294967297, "characters": []})", "version"},
      {R"({"version": 1, "characters": [{"id": 1001, "hp": 1, "hpMax": 1,
           "features": {"arcade": {"ladder": {"guid": "g", "name": "n", "memo": "m", "total": "x"}}}}]})", "arcade"},
      {R"({"version": 1, "characters": [{"id": 1001, "hp": 1, "hpMax": 1,
           "features": {"dungeons": {"cleared": [1011, "x"]}}}]})", "dungeons"},
      {R"({"version": 1, "characters": [], "extra": 1})", "extra"},
      {R"({"version": 1, "characters": [{"id": 1001, "hp": "full", "hpMax": 100, "features": {}}]})", "hp"},
      {R"({"version": 1, "characters": [{"id": 1001, "hp": 101, "hpMax": 100, "features": {}}]})", "range"},
      {R"({"version": 1, "characters": [{"id": 1001, "hp": 1, "hpMax": 100, "features": {}, "pos": [1, 2, 3, 0]}]})",
       "together"},
      {R"({"version": 1, "characters": [{"id": 1001, "hp": 1, "hpMax": 1, "features": {}},
                                        {"id": 1001, "hp": 1, "hpMax": 1, "features": {}}]})", "twice"},
      {R"({"version": 1, "characters": [{"id": 1001, "hp": 1, "hpMax": 1,
                                         "features": {"skills": {"levels": {"1101": "x"}}}}]})", "skills"},
      {R"({"version": 1, "characters": [{"id": 1001, "hp": 1, "hpMax": 1, "features": {"mystery": {}}}]})",
       "mystery"},
      {R"({"version": 1, "characters": [{"id": 1001, "hp": 1, "hpMax": 1, "features": {},
                                         "capsule": "c", "pos": [1e300, 0, 0, 0]}]})", "float range"},
      {R"({"version": 1, "characters": [{"id": 18446744073709551615, "hp": 1, "hpMax": 1, "features": {}}]})",
       "\"id\" is not a whole number"},
      {R"({"version": 1, "characters": [{"id": 1001, "hp": 1.5, "hpMax": 2, "features": {}}]})", "\"hp\""},
      {R"({"version": 1, "characters": [{"id": 1001, "hp": 1, "hpMax": 1, "features": {"roulette": {"tables": "x"}}}]})",
       "roulette"},
      {R"({"version": 1, "characters": [{"id": 1001, "hp": 1, "hpMax": 1, "features": {"guild": {"grade": 4294967299}}}]})",
       "has a bad grade"},
      {R"({"version": 1, "characters": [{"id": 1001, "hp": 1, "hpMax": 1,
           "features": {"crafting": {"records": [{"recipe": 1, "exp": 1e300}]}}}]})", "production record"},
      {R"({"version": 1, "characters": [{"id": 1001, "hp": 1, "hpMax": 1,
           "features": {"crafting": {"records": [{"recipe": 1, "level": 0}]}}}]})", "production record"},
      {R"({"version": 1, "characters": [{"id": 1001, "hp": 1, "hpMax": 1,
           "features": {"roulette": {"tables": {"7": {"bets": {"red": "x"}}}}}}]})", "roulette"},
      {R"({"version": 1, "characters": [{"id": 1001, "hp": 1, "hpMax": 1, "features": {"roulette": {"turn": "x"}}}]})",
       "roulette"},
      {R"({"version": 1, "characters": [{"id": 1001, "hp": 1, "hpMax": 1, "features": {"friends": {"friends": [5]}}}]})",
       "the friends part"},
      {R"({"version": 1, "characters": [{"id": 1001, "hp": 1, "hpMax": 1,
           "features": {"friends": {"sent": ["pc-1002"]}}}]})", "the friends part"},
      {R"({"version": 1, "characters": [{"id": 1001, "hp": 1, "hpMax": 1,
           "features": {"seasonPass": {"exp": 9223372036854775807}}}]})", "season pass"},
      {R"({"version": 1, "characters": [{"id": 1001, "hp": 1, "hpMax": 1,
           "features": {"constellation": {"levels": {"1": 4294967296}}}}]})", "levels"},
      {R"({"version": 1, "characters": [{"id": 1001, "hp": 1, "hpMax": 1,
           "features": {"stamps": {"carved": {"1": {"level": 1, "exp": 1e300}}}}}]})", "carved"},
      {R"({"version": 1, "characters": [{"id": 1001, "hp": 1, "hpMax": 1,
           "features": {"stamps": {"skills": {"1": {"9101": 4294967297}}}}}]})", "skills"},
      {R"({"version": 1, "characters": [{"id": 1001, "hp": 1, "hpMax": 1,
           "features": {"cashShop": {"bought": {"1001": 4294967296}}}}]})", "bought count"},
      {R"({"version": 1, "characters": [{"id": 1001, "hp": 1, "hpMax": 1,
           "features": {"inGameShop": {"bought": {"1": 4294967296}}}}]})", "bought count"},
      {R"({"version": 1, "characters": [{"id": 1001, "hp": 1, "hpMax": 1, "features": {"pvp": {"point": 4294967296}}}]})",
       "\"pvp\""},
      {R"({"version": 1, "characters": [{"id": 1001, "hp": 1, "hpMax": 1, "features": {"pvp": {"wins": "x"}}}]})",
       "\"pvp\""},
      {R"({"version": 1, "characters": [{"id": 1001, "hp": 1, "hpMax": 1,
           "features": {"alliance": {"battles": -1}}}]})", "\"alliance\""},
      {R"({"version": 1, "characters": [{"id": 1001, "hp": 1, "hpMax": 1,
           "features": {"pictorialBook": {"kills": {"1_1_1": 4294967296}}}}]})", "pictorial book"},
  };
  // Ends right where the value of a feature begins. The tail added below closes the features, the
  // character, the list and the whole object, so the depth is all that is wrong with the syntax.
  const std::string deepFeatures = R"({"version": 1, "characters": [{"id": 1001, "hp": 1, "hpMax": 1, "features": {"a": )";
  const std::string nested[] = {
      deepFeatures + std::string(30000, '[') + std::string(30000, ']') + "}}]}",
      deepFeatures + std::string(10000, '[') + std::string(10000, ']') + "}}]}",
  };
  // The fixed cases are copied into a vector so that the generated ones can join them and run
  // through the same loop.
  std::vector<Case> all(std::begin(cases), std::end(cases));
  for (const std::string& text : nested) all.push_back({text.c_str(), "nested deeper than 64 levels"});
  // A refused part is quoted in a short prefix, not whole.
  const std::string hugeChat = R"({"version": 1, "characters": [{"id": 1001, "hp": 1, "hpMax": 1,
      "features": {"chat": {"free": ")" + std::string(1 << 20, 'x') + "\"}}}]}";
  all.push_back({hugeChat.c_str(), "the chat part is not one"});
  std::vector<std::string> hugeParts;
  // One feature with a member that gets a huge text where the feature expects something else, and
  // the words its error must contain.
  struct RefusedPart {
    const char* feature;
    const char* member;
    const char* says;
  };
  const RefusedPart refusedParts[] = {
      {"fights", "cooling", "the fights part"}, {"guild", "guild", "the guild part"},
      {"post", "boxes", "the post part"},       {"privateshop", "status", "private shop"},
      {"quests", "quests", "the quests part"},  {"worldmap", "taken", "the world map part"}};
  for (const RefusedPart& p : refusedParts) {
    hugeParts.push_back(R"({"version": 1, "characters": [{"id": 1001, "hp": 1, "hpMax": 1, "features": {")" +
                        std::string(p.feature) + R"(": {")" + p.member + R"(": ")" + std::string(1 << 20, 'x') +
                        "\"}}}]}");
  }
  // The pointers are taken in a second loop, once all the strings are in place. A push_back may
  // move the strings to new memory, and a pointer taken before that would no longer be valid. The
  // index pairs each text with its expected words.
  for (std::size_t i = 0; i < hugeParts.size(); ++i) all.push_back({hugeParts[i].c_str(), refusedParts[i].says});
  for (const Case& c : all) {
    // Cut to 200 characters, so a failing huge case does not print a megabyte.
    SCOPED_TRACE(std::string(c.text).substr(0, 200));
    // A new server for each case, so no state is left over from the one before.
    DevFieldServer field(MainRoad());
    // The stream is a temporary that closes at the end of this statement, so the text is fully
    // written before the server reads it.
    std::ofstream(file_, std::ios::trunc) << good;
    std::string error;
    ASSERT_TRUE(field.UseStateFile(file_, &error)) << error;
    ASSERT_EQ(field.CharacterState(kDevFieldWorldTestTester)->hp, 40);
    std::ofstream(file_, std::ios::trunc) << c.text;
    // The same server takes the same path a second time, so it has a good state to lose when the
    // new text is refused.
    EXPECT_FALSE(field.UseStateFile(file_, &error));
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
    EXPECT_NE(error.find(file_.string()), std::string::npos) << error;
    // The bound is the path, 2 more, the cap on a reason and 3 more. A value quoted in full would
    // go far past it.
    EXPECT_LE(error.size(), file_.string().size() + 2 + engine::Json::kReasonBytes + 3) << "a short reason";
    EXPECT_EQ(field.CharacterState(kDevFieldWorldTestTester)->hp, 40) << "the state it had stays";
  }
}

TEST_F(DevFieldStateTest, AStateFileInAFolderThatDoesNotExistIsRefusedAtStart) {
  DevFieldServer field(MainRoad());
  std::string error;
  // A missing file is accepted as a fresh world, but a missing folder is refused here, before any
  // play could be lost at the first save.
  EXPECT_FALSE(field.UseStateFile(dir_ / "missing" / "state.json", &error));
  EXPECT_NE(error.find("does not exist"), std::string::npos) << error;
  // With no file taken there is nothing to write, and that counts as success.
  EXPECT_TRUE(field.SaveState()) << "no state file taken";
}

// A save that fails is reported with its reason, to the handler and after;
// the state on disk stays the last one written.
TEST_F(DevFieldStateTest, AFailedSaveIsReportedWithItsReason) {
  // A folder of its own, so it can be removed without touching the one the fixture made.
  const fs::path folder = dir_ / "sub";
  fs::create_directories(folder);
  DevFieldServer field(MainRoad());
  std::string error;
  ASSERT_TRUE(field.UseStateFile(folder / "state.json", &error)) << error;
  std::vector<std::string> reported;
  field.OnSaveFailed([&](const std::string& why) { reported.push_back(why); });
  ASSERT_TRUE(field.SaveState(&error)) << error;
  EXPECT_TRUE(field.SaveFailure().empty());
  // With the folder gone the next save has nowhere to write.
  fs::remove_all(folder);
  EXPECT_FALSE(field.SaveState(&error));
  // One failed save gives one report, and the same text reaches the caller, the handler and
  // SaveFailure.
  ASSERT_EQ(reported.size(), 1u);
  EXPECT_EQ(reported[0], error);
  EXPECT_EQ(field.SaveFailure(), error);
  // The vector is destroyed before the server, because it was declared later. The handler is taken
  // off while the vector it refers to still exists.
  field.OnSaveFailed(nullptr);
}

// Save writes only what reads back: a place out of float range (which JSON
// cannot hold) is refused, and the file keeps what it had.
TEST_F(DevFieldStateTest, WhatIsSavedReadsBack) {
  devfield::DevFieldState state;
  devfield::DevFieldScenario::Character pc;
  devfield::DevFieldCharacter& c = state.Of(pc);
  // Set together with the position, since the two are only accepted as a pair.
  c.capsule = "cap1";
  // 12.5 has an exact binary form, so the comparison after the round trip needs no tolerance.
  c.pos[0] = 12.5f;
  std::string error;
  ASSERT_TRUE(state.Save(file_, nullptr, &error)) << error;
  const auto back = devfield::DevFieldState::Load(file_, nullptr, &error);
  ASSERT_TRUE(back) << error;
  // Comparing the two JSON forms covers everything that is saved, not just the fields set here.
  EXPECT_EQ(back->ToJson(), state.ToJson());
  // The JSON library writes infinity as null, which is no number when the text is read back.
  c.pos[0] = std::numeric_limits<float>::infinity();
  EXPECT_FALSE(state.Save(file_, nullptr, &error));
  EXPECT_NE(error.find("would not read back"), std::string::npos) << error;
  EXPECT_TRUE(devfield::DevFieldState::Load(file_, nullptr, &error)) << "the last good file stays";
}

// A push to a capsule goes to the sessions standing at its place: the
// capsule alone, or the capsule with its instance; never a capsule or
// instance whose name only starts or ends the same.
TEST(DevFieldSessionPlace, IsAtMatchesThePlaceTextAndNothingElse) {
  struct Case {
    const char* capsule;
    const char* room;
    const char* place;
  };
  // The rows state no expected result: the check compares IsAt with a plain comparison against
  // Place. They include near misses, such as a cut or longer instance name, a missing or shifted
  // separator, and empty names.
  const Case cases[] = {
      {"c1", "", "c1"},     {"c1", "", "c1@"},     {"c1", "", "c"},      {"c1", "r7", "c1@r7"}, {"c1", "r7", "c1"},
      {"c1", "r7", "c1r7"}, {"c1", "r7", "c1@r"},  {"c1", "r7", "c1@r77"}, {"c1", "r7", "c@1r7"}, {"", "", ""},
  };
  for (const Case& c : cases) {
    devfield::DevFieldSession s;
    s.capsule = c.capsule;
    s.room = c.room;
    EXPECT_EQ(s.IsAt(c.place), s.Place() == c.place) << c.capsule << " / " << c.room << " at " << c.place;
  }
}

}  // namespace
