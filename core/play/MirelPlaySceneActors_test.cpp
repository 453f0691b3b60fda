/*
 * Checks how a play scene turns channel pushes into actor calls, and how it parks pushes for
 * actors whose capsule is not loaded yet. The tests share one fixture that creates a scene in
 * capsule C1 with 77 as the local player. They feed it protobuf records, either through the push
 * handlers or straight through the queue methods, and then compare the calls logged by recording
 * doubles. Parked entries are replayed only while frames are stepped, so queue tests first park a
 * record, then mark its capsule as loaded, then step. The last tests cover portals, private land,
 * notices and guild changes, which act on other services.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/play/testing/MirelPlaySceneTestFixture.h"
#include "core/MirelPlayer.h"
#include "core/play/MirelPlayScene.h"
#include "core/playfx/MirelActorEvent.h"
#include "net/connector/records/channel.pb.h"
#include "net/connector/records/control.pb.h"
#include "net/connector/records/shared_character.pb.h"
#include "net/connector/records/shared_commands.pb.h"
#include "net/session/MirelEnterPacketContext.h"
#include "services/ActorsFace.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingAssets.h"
#include "services/testing/RecordingGuildsParties.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingInputCamera.h"
#include "services/testing/RecordingWorld.h"

namespace {

// Searching backwards from position 0 can only match at index 0, so this is a prefix test. One
// matching call is enough, wherever it stands in the log, and an empty log gives false.
bool StartsWith(const std::vector<std::string>& calls, const std::string& prefix) {
  for (const std::string& c : calls) {
    if (c.rfind(prefix, 0) == 0) return true;
  }
  return false;
}

// C1 is the only capsule loaded at the start, so a test that names C2, C9 or C1x gets the waiting
// path until it inserts that capsule into loadedCapsules itself.
class ActorPushTest : public PlaySceneTest {
 protected:
  void SetUp() override {
    PlaySceneTest::SetUp();
    // The player id, the entered capsule and the loaded set are all in place before CreateScene,
    // so the scene already finds them when it is built.
    MirelPlayer::instanceId = 77;
    MirelEnterPacketContext& context = *MirelEnterPacketContext::getDefault();
    context.SetCapusleCUID("C1");
    context.SetcurrentLoadCapsuleGUID("C1");
    services.world.loadedCapsules = {"C1"};
    CreateScene();
  }
  static KVNF::PC Pc(std::int64_t id) {
    KVNF::PC pc;
    pc.set_id(id);
    return pc;
  }
  // The type goes into the nested command's id, not the actor's. In the replay test type 0 comes
  // out as a Move event and type 3 as an Attack.
  static KVNF::PCCommand Command(std::int64_t id, int type) {
    KVNF::PCCommand c;
    c.set_id(id);
    c.mutable_command()->set_id(type);
    return c;
  }
  static KVNF::PCUpdate Update(std::int64_t id) {
    KVNF::PCUpdate u;
    u.set_id(id);
    return u;
  }
  // Only x of the target is set; y and z keep the protobuf default of 0, so for an actor standing
  // at the origin the distance to cover equals x.
  static KVNF::sc_channel_update_position_push Position(std::int64_t id, float x, int duration) {
    KVNF::sc_channel_update_position_push p;
    p.set_id(id);
    p.mutable_target_pos()->set_x(x);
    p.set_duration(duration);
    return p;
  }
  RecordingAssets assetsDouble_;
  // Declared after the double it points to: members are destroyed in reverse order, so the face is
  // released while the double still exists.
  ScopedFace<AssetsFace> assetsDoubleFace{&assetsDouble_};
};

TEST_F(ActorPushTest, QueuePassAddsThenReplaysInArrivalOrder) {
  // False means the actor was not added now; its record waits in the queue until C2 is loaded.
  ASSERT_FALSE(scene->CheckCapsuleAndAddActor(Pc(5), "C2", "I2", 0, 100, true));
  scene->AddWaitPCCommand(Command(5, 0), 200, "C2");
  scene->AddWaitUpdate(Update(5), 300, "C2");
  scene->AddWaitPosition(Position(5, 6.0f, 1600), "C2");
  scene->AddWaitPCCommand(Command(5, 3), 400, "C2");
  scene->AddWaitPCCommand(Command(6, 0), 400, "C2");  // no entry: dropped
  frames.StepSeconds(0.5);
  EXPECT_FALSE(actors.HasActor(5));  // capsule still missing: untouched
  ASSERT_EQ(scene->WaitAddActorQueue().size(), 1u);
  // The two commands for actor 5 are counted here; the update and the position are kept in lists
  // of their own, so arrival order has to be restored at replay.
  EXPECT_EQ(scene->WaitAddActorQueue()[0].commands.size(), 2u);

  services.world.loadedCapsules.insert("C2");
  // A step of 0.15 s is longer than the 0.1 s scan interval, so a scan is certain to fall inside
  // it.
  frames.StepSeconds(0.15);
  EXPECT_TRUE(scene->WaitAddActorQueue().empty());
  ASSERT_TRUE(actors.HasActor(5));
  // command, update (applied, not lost), command, in arrival order
  ASSERT_EQ(actors.queued.size(), 3u);
  EXPECT_EQ(actors.queued[0].event->actorEventType, MirelActorEventType::Move);
  EXPECT_EQ(actors.queued[1].event->actorEventType, MirelActorEventType::PCUpdate);
  EXPECT_EQ(actors.queued[2].event->actorEventType, MirelActorEventType::Attack);
  // The position is replayed as a direct move call, not as a queued event, which is why four
  // parked records give three queued events. The last logged call being AddActorEvent shows that
  // the position went out before the final command.
  EXPECT_EQ(actors.Count("UpdateDPadMove"), 1);
  EXPECT_EQ(actors.calls[actors.calls.size() - 1].rfind("AddActorEvent", 0), 0u);
}

TEST_F(ActorPushTest, ReplayForAnActorThatCouldNotBeAddedEnds) {
  // The double refuses to spawn actor 5, so the replay finds no actor. The entry must still leave
  // the queue, and its command is discarded with it.
  actors.spawnFails.insert(5);
  scene->CheckCapsuleAndAddActor(Pc(5), "C2", "", 0, 0, false);
  scene->AddWaitPCCommand(Command(5, 0), 200, "C2");
  services.world.loadedCapsules.insert("C2");
  frames.StepSeconds(0.5);
  EXPECT_TRUE(scene->WaitAddActorQueue().empty());
  EXPECT_TRUE(actors.queued.empty());
}

TEST_F(ActorPushTest, QueueIsScannedOnlyEveryTenthOfASecond) {
  scene->CheckCapsuleAndAddActor(Pc(5), "C2", "", 0, 0, false);
  services.world.loadedCapsules.insert("C2");
  // Two frames add up to 0.08 s, below the 0.1 s interval, so nothing is scanned; the third
  // reaches 0.12 s and the actor appears.
  frames.SetFrameDelta(0.04);
  frames.Step(2);
  EXPECT_FALSE(actors.HasActor(5));
  frames.Step();
  EXPECT_TRUE(actors.HasActor(5));
}

TEST_F(ActorPushTest, ALaterListingReplacesTheEntryWithItsTimeStamp) {
  scene->CheckCapsuleAndAddActor(Pc(5), "C2", "", 1, 100, false);
  scene->AddWaitPCCommand(Command(5, 0), 150, "C2");
  // The second listing overwrites the capsule and timestamp of the entry in place, from C2 and 100
  // to C3 and 900, but the command parked in between survives.
  scene->CheckCapsuleAndAddActor(Pc(5), "C3", "I3", 2, 900, true);
  ASSERT_EQ(scene->WaitAddActorQueue().size(), 1u);
  const auto& e = scene->WaitAddActorQueue()[0];
  EXPECT_EQ(e.cuid, "C3");
  EXPECT_EQ(e.timestamp, 900);
  EXPECT_EQ(e.commands.size(), 1u);
}

// An entry stays only if the response lists its id under the same capsule the entry waits for. Id
// 1 is listed under C1x but waits for C2, so it goes; id 3 is listed under C9 but waits for C8, so
// it goes too.
TEST_F(ActorPushTest, RelayStartPrunesEachEntryOnItsOwn) {
  scene->CheckCapsuleAndAddActor(Pc(1), "C2", "", 0, 0, false);  // listed under C1 only: removed
  scene->CheckCapsuleAndAddActor(Pc(2), "C9", "", 0, 0, false);  // listed under extra C9: kept
  scene->CheckCapsuleAndAddActor(Pc(3), "C8", "", 0, 0, false);  // listed under extra C9: removed
  scene->CheckCapsuleAndAddActor(Pc(4), "C1x", "", 0, 0, false);
  KVNF::sc_channel_relaystart_res res;
  res.set_cuid("C1x");
  res.add_pc()->set_id(1);
  res.add_pc()->set_id(4);  // entered capsule: kept
  auto* extra = res.add_extra_fieldinfo();
  extra->set_cuid("C9");
  extra->add_pc()->set_id(2);
  extra->add_pc()->set_id(3);
  scene->RemoveWaitAddActorRelayStartRes(res);
  std::vector<std::int64_t> left;
  for (const auto& e : scene->WaitAddActorQueue()) left.push_back(e.id());
  // Survivors keep their queue order, hence 2 before 4.
  EXPECT_EQ(left, (std::vector<std::int64_t>{2, 4}));
}

TEST_F(ActorPushTest, AddPushForAnUnloadedCapsuleKeepsAWaitingEntry) {
  KVNF::sc_channel_add_push push;
  push.set_timestamp(10);
  push.set_movetype(3);
  push.add_pc()->set_id(5);
  scene->On_sc_channel_add_push_process(push, "C2", "I2");
  // Repeating the add push leaves the first entry as it was, with timestamp 10 and not 20. This
  // differs from a repeated CheckCapsuleAndAddActor call, which takes over the new timestamp.
  push.set_timestamp(20);
  scene->On_sc_channel_add_push_process(push, "C2", "I2");
  ASSERT_EQ(scene->WaitAddActorQueue().size(), 1u);
  EXPECT_EQ(scene->WaitAddActorQueue()[0].run_type, 1);
  EXPECT_EQ(scene->WaitAddActorQueue()[0].timestamp, 10);
  EXPECT_TRUE(scene->WaitAddActorQueue()[0].adjustCapsule);
}

TEST_F(ActorPushTest, PositionsThatAreNotFiniteBecomeTheOrigin) {
  KVNF::sc_channel_add_push push;
  auto* pc = push.add_pc();
  pc->set_id(5);
  // Only x is bad, yet the whole vector is replaced: the valid z of 4 is expected to read 0
  // afterwards.
  pc->mutable_pos()->mutable_current_pos()->set_x(std::numeric_limits<float>::quiet_NaN());
  pc->mutable_pos()->mutable_current_pos()->set_z(4.0f);
  scene->On_sc_channel_add_push(AGENTTYPE::FIELD, 0, push);
  ASSERT_TRUE(actors.HasActor(5));
  EXPECT_EQ(actors.Position(5).z, 0.0f);
  EXPECT_TRUE(log.Contains("pc.pos.current_pos is InValid - aid : 5"));
}

TEST_F(ActorPushTest, ARelayStartTargetThatIsNotFiniteIsLoggedAndBecomesTheOrigin) {
  KVNF::PC pc = Pc(5);
  pc.mutable_pos()->mutable_target_pos()->set_x(std::numeric_limits<float>::infinity());
  pc.mutable_pos()->set_value(3);
  ASSERT_TRUE(scene->Relaystart_Res_AddActor(pc, "C1", "I1", 0, 0, false));
  EXPECT_TRUE(log.Contains("pc.pos.target_pos is InValid - aid : 5"));
  // The 3 comes from the record's pos value. The next test leaves that value unset and gets -1 in
  // the same place.
  EXPECT_TRUE(StartsWith(actors.calls, "SpawnActor(5,C1,I1,0,0,0,3,10)")) << "the move type is the record's; no entry kind";
}

TEST_F(ActorPushTest, RelayStartWithoutTargetFacesByItsCurrentPosition) {
  KVNF::PC pc = Pc(5);
  pc.mutable_pos()->mutable_current_pos()->set_degree(90.0f);
  ASSERT_TRUE(scene->Relaystart_Res_AddActor(pc, "C1", "I1", 0, 0, false));
  EXPECT_FLOAT_EQ(actors.Find(5)->facing, 90.0f);
  EXPECT_TRUE(StartsWith(actors.calls, "SpawnActor(5,C1,I1,0,90,0,-1,10)"));
}

TEST_F(ActorPushTest, FlyAwayDeleteHandlesEveryId) {
  services.world.capsuleManager = true;
  services.world.loadedCapsules.insert("C2");
  // The flight target is looked up by destination capsule and portal index, so the (1, 0, 1)
  // stored here has to show up in the FlyMove call.
  world.portalIdents[{"C2", 3}].Position = engine::Vector3(1, 0, 1);
  for (int id : {1, 2, 3}) actors.AddActor(id, "C1");
  KVNF::sc_channel_del_push push;
  for (int id : {1, 2, 3}) push.add_pc(id);
  push.mutable_portal_dest()->set_movetype(6);
  push.mutable_portal_dest()->set_cuid("C2");
  push.mutable_portal_dest()->set_portal_index(3);
  push.mutable_portal_dest()->set_move_duration(1500);
  scene->On_sc_channel_del_push(AGENTTYPE::FIELD, 0, push);
  EXPECT_EQ(actors.Count("FlyMove"), 3);
  // Checks the last id, so handling that stopped after the first one would fail. The duration of
  // 1500 is passed on as 1.5, milliseconds turned into seconds.
  EXPECT_TRUE(StartsWith(actors.calls, "FlyMove(3,1,0,1,1.5"));
}

TEST_F(ActorPushTest, DeleteNeverRemovesTheLocalPlayer) {
  actors.controlActorId = 77;
  actors.AddActor(77, "C1");
  actors.AddActor(8, "C1");
  for (int reason = 0; reason <= 9; ++reason) {
    KVNF::sc_channel_del_push push;
    push.add_pc(77);
    push.set_reason(reason);
    scene->On_sc_channel_del_push(AGENTTYPE::FIELD, 0, push);
    EXPECT_TRUE(actors.HasActor(77)) << reason;
  }
  KVNF::sc_channel_del_push npc;
  npc.add_pc(8);
  npc.set_reason(ActorsFace::REMOVE_NPC);
  scene->On_sc_channel_del_push(AGENTTYPE::FIELD, 0, npc);
  // A single removal also proves that none of the ten pushes for actor 77 asked for one. The 2.2
  // is the delay recorded with the NPC reason.
  ASSERT_EQ(actors.removed.size(), 1u);
  EXPECT_FLOAT_EQ(actors.removed[0].second, 2.2f);
}

TEST_F(ActorPushTest, PositionCorrectionSpeedAndMissingActors) {
  actors.AddActor(5, "C1");
  scene->On_sc_channel_update_position_push(AGENTTYPE::FIELD, 0, Position(5, 6.0f, 1600));
  EXPECT_TRUE(StartsWith(actors.calls, "UpdateDPadMove(5,2,3)"));  // distance 6 in 2 s
  // A path across a navigation link keeps the link's mark.
  services.world.naviPath = {{{0, 0, 0}, 0}, {{3, 0, 0}, 1}, {{6, 0, 0}, 0}};
  scene->On_sc_channel_update_position_push(AGENTTYPE::FIELD, 0, Position(5, 6.0f, 1600));
  // All three points of the scripted path are handed on, and the mark 1 on the middle one arrives
  // as its ext.
  ASSERT_EQ(actors.dpadWayPoints.size(), 3u);
  EXPECT_EQ(actors.dpadWayPoints[1].ext, 1);
  services.world.naviPath.clear();
  // A direct correction for a missing actor is lost; one in an extra-field
  // push waits with the actor.
  scene->CheckCapsuleAndAddActor(Pc(9), "C2", "", 0, 0, false);
  scene->On_sc_channel_update_position_push(AGENTTYPE::FIELD, 0, Position(9, 1.0f, 0));
  EXPECT_TRUE(scene->WaitAddActorQueue()[0].positions.empty());
  KVNF::sc_channel_extra_field_push extra;
  extra.set_cuid("C2");
  *extra.mutable_position_push() = Position(9, 1.0f, 0);
  scene->On_sc_channel_extra_field_push(AGENTTYPE::FIELD, 0, extra);
  // The same record was sent both ways, so only the kind of push explains why this one was kept.
  EXPECT_EQ(scene->WaitAddActorQueue()[0].positions.size(), 1u);
}

TEST_F(ActorPushTest, StateUpdatesForMissingActorsWaitWithThem) {
  scene->CheckCapsuleAndAddActor(Pc(5), "C1x", "", 0, 0, false);
  KVNF::sc_channel_command_push push;
  push.set_timestamp(50);
  *push.add_pcupdate() = Update(5);
  *push.add_pc() = Command(5, 0);
  // One push carries both kinds of record; each goes to its own list of the entry already waiting
  // for C1x.
  scene->On_sc_channel_command_push_process(push, "C1x");
  ASSERT_EQ(scene->WaitAddActorQueue().size(), 1u);
  EXPECT_EQ(scene->WaitAddActorQueue()[0].updates.size(), 1u);
  EXPECT_EQ(scene->WaitAddActorQueue()[0].commands.size(), 1u);
}

TEST_F(ActorPushTest, FieldUpdateOpensPortalsAndSetsBattleMode) {
  actors.controlActorId = 77;
  actors.AddActor(77, "C1");
  world.portalIdents[{"C1", 1}] = {};
  world.portalIdents[{"C1", 2}].portalType = MirelPortalIdent::ONLY_GATE;
  world.portalIdents[{"C1", 3}].portalForm = MirelPortalIdent::kFormInvisible;
  KVNF::FieldUpdate update;
  auto* a = update.add_potal_status();
  a->set_index(1);
  a->set_closed(true);
  a->set_update_dest_cuid("D");
  a->set_update_dest_idx(4);
  update.add_potal_status()->set_index(2);
  update.add_potal_status()->set_index(3);
  // No capsule is passed in; the portals are found under C1, the current one.
  scene->ApplyFieldUpdate(update);
  const auto portal = [this](int index) { return world.portalIdents[std::make_pair(std::string("C1"), index)]; };
  EXPECT_FALSE(portal(1).IsOpen);
  EXPECT_EQ(portal(1).destCapsuleUid, "D");
  // The record does not mark portal 2 as closed, but its type keeps it from being opened.
  EXPECT_FALSE(portal(2).IsOpen);  // a gate only
  EXPECT_EQ(world.Count("SetPortalOpen(C1,3"), 0);
  ASSERT_TRUE(camera.battleMode.has_value());
  // The update carries portal records only, and the camera still receives a battle mode of true.
  EXPECT_TRUE(*camera.battleMode);
}

}  // namespace

namespace {

TEST_F(ActorPushTest, UpdatePushFillsThePrivateLandSourcesFromEveryUpdate) {
  KVNF::sc_channel_update_push push;
  push.set_timestamp(100);
  push.add_controlupdate()->set_duration(1);  // no private-land part
  push.add_controlupdate()->mutable_update_private_stage_state()->set_state(1);
  push.add_fieldupdate();
  push.add_fieldupdate();
  services.ClearLog();
  scene->On_sc_channel_update_push(AGENTTYPE::FIELD, 0, push);
  // Of two control updates only the one with a private-land part counts, giving 1, while both
  // field updates count although they are empty, giving 2.
  EXPECT_EQ(services.Only({"SetPrivateLand"}),
            (std::vector<std::string>{"SetPrivateLandInformation(updates,1)",
                                      "SetPrivateLandCapsuleUpdate(updates,2,false)"}));
}

// The notices of every login-update entry reach the notice manager in one
// hand-over, also when no entry carries any.
TEST_F(ActorPushTest, UpdatePushHandsAllLoginUpdateNoticesOverOnce) {
  RecordingHud hud;
  ScopedFace<HudFace> hudFace{&hud};
  KVNF::sc_channel_update_push push;
  push.add_loginupdate()->add_update_notice()->set_name("mail");
  KVNF::LoginResult_PCControlUpdate* second = push.add_loginupdate();
  second->add_update_notice()->set_name("quest");
  second->add_update_notice()->set_name("guild");
  scene->On_sc_channel_update_push(AGENTTYPE::FIELD, 0, push);
  // One notice from the first entry and two from the second make 3. Comparing the whole list also
  // rules out any further HUD call.
  EXPECT_EQ(hud.calls, std::vector<std::string>{"SetMultiNotice(3)"});
  hud.calls.clear();
  KVNF::sc_channel_update_push none;
  none.add_loginupdate()->set_duration(1);
  scene->On_sc_channel_update_push(AGENTTYPE::FIELD, 0, none);
  EXPECT_EQ(hud.calls, std::vector<std::string>{"SetMultiNotice(0)"});
}

}  // namespace

namespace {

// A guild change of the local player in the first update: leaving drops the
// guild chat and turns the chat to its every-channel tab; being expelled
// (action 12, no guild) is told in a popup; the join list is asked for anew
// every time. Other players' updates and players without a guild change
// nothing.
TEST_F(ActorPushTest, TheLocalPlayersGuildChangeIsFollowed) {
  actors.AddActor(77, "C1");
  actors.AddActor(8, "C1");
  services.parties.hasJoinedGuild = true;
  services.parties.joinedGuildName = "Knights";
  // A negative action leaves the action list empty, which keeps "no action sent" apart from action
  // 0.
  const auto updatesOf = [](std::int64_t id, std::int64_t guildId, int action) {
    google::protobuf::RepeatedPtrField<KVNF::PCUpdate> updates;
    KVNF::PCUpdate& u = *updates.Add();
    u.set_id(id);
    KVNF::PCGuild& g = *u.add_guild_info();
    g.set_guild_id(guildId);
    if (action >= 0) g.add_guild_action(action);
    return updates;
  };
  struct Case {
    std::int64_t id;
    std::int64_t guildId;
    int action;
    std::vector<std::string> calls;
  };
  // Calls are listed in the order they must happen. The second case leaves the guild again, so it
  // depends on hasJoinedGuild still being true after the first. Actor 8 exists in the scene, so
  // its empty list is due to not being the local player.
  const std::vector<Case> cases = {
      {77, 0, 12,
       {"DisconnectGuildAgent()", "SwitchChatTabAll()", "ShowGuildChangePopup(W!guild_sysmsg_16)",
        "SendSearchGuildJoinList(true)"}},
      {77, 0, 3, {"DisconnectGuildAgent()", "SwitchChatTabAll()", "SendSearchGuildJoinList(true)"}},
      {77, 40, -1, {"SendSearchGuildJoinList(true)"}},
      {8, 0, 12, {}},
  };
  for (const Case& c : cases) {
    // Combines id and action into one distinct label per case, for example 77012 for the first and
    // 76999 for the third.
    SCOPED_TRACE(c.id * 1000 + c.action);
    services.ClearLog();
    scene->ApplyPCUpdate(updatesOf(c.id, c.guildId, c.action), 100, "C1");
    EXPECT_EQ(services.Only({"DisconnectGuildAgent", "SwitchChatTabAll", "ShowGuildChangePopup", "SendSearchGuildJoinList"}),
              c.calls);
  }
  // The same expulsion record as in the first case, now without a joined guild: the flag alone
  // must suppress the disconnect, the popup and the list request.
  services.parties.hasJoinedGuild = false;
  services.ClearLog();
  scene->ApplyPCUpdate(updatesOf(77, 0, 12), 100, "C1");
  EXPECT_TRUE(services.Only({"DisconnectGuildAgent", "ShowGuildChangePopup", "SendSearchGuildJoinList"}).empty());
}

}  // namespace
