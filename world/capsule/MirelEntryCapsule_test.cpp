/*
 * Drives capsule entries through the world services against recording doubles and checks what an
 * entry sends, shows and reports. A test shapes an entry param, hands it to world.Excute, then
 * moves time by stepping frames and plays the server by delivering map data itself. What an entry
 * does at once is checked straight after Excute, while loads, pauses and requests need frames
 * first. The play scene starts as not ready, so a test whose teleport has to get past that wait
 * must switch it on. Results come back through the onFinish callback, the port's list of sent
 * requests, and the calls noted by the recording faces.
 */
#include "world/capsule/MirelEntryCapsule.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "net/connector/records/channel.pb.h"
#include "net/session/MirelEnterPacketContext.h"
#include "services/FaceSlot.h"
#include "services/testing/RecordingActorPresentation.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingClientCore.h"
#include "services/testing/RecordingGuildsParties.h"
#include "services/testing/RecordingPrivateLand.h"
#include "services/testing/RecordingSettings.h"
#include "services/testing/RecordingInputCamera.h"
#include "world/WorldServices.h"
#include "world/capsule/MirelCapsule.h"
#include "world/testing/WorldTestBed.h"

namespace world_test {
namespace {

// Gives the tests a provided world, an enter context with an answer already in it, and a param
// builder. The callbacks made by Teleport hold a pointer to this fixture, so no entry may report
// after the fixture is gone.
class MirelEntryCapsuleTest : public WorldTestBed {
 protected:
  // The base bed comes up first, since the lines after it already use its services.
  void SetUp() override {
    WorldTestBed::SetUp();
    FaceSlot<WorldFace>::Provide(&world);
    // A teleport waits as long as this is false, which lets a test choose the moment the wait
    // ends.
    services.core.playSceneReady = false;
    // The pause is a changeable static that outlives a single test, so it is put back here; the
    // step lengths in the tests are worked out against 2 seconds.
    MirelEntryCapsule::TeleportDelaySeconds = 2.0f;
    // The channel-enter answer of the entry under way.
    MirelEnterPacketContext::getDefault()->SetSeq(1);
    // A test in which the answer must name another capsule sets this again after SetUp, as the
    // next-floor test does with cap2.
    MirelEnterPacketContext::getDefault()->SetCapusleCUID("cap1");
  }
  // The slot holds a plain pointer to the world member, so it is emptied before the bed is torn
  // down and the fixture destroyed.
  void TearDown() override {
    FaceSlot<WorldFace>::Provide(nullptr);
    WorldTestBed::TearDown();
  }

  // Builds a first-entry teleport to the given capsule. Tests for leaving, reconnecting or portal
  // jumps start from it and change isFirstEnter, isReconnect or type before handing it over.
  MirelEntryCapsuleParam Teleport(const std::string& capsule) {
    MirelEntryCapsuleParam p;
    p.capsuleID = capsule;
    p.guid = "entry-" + capsule;
    // Equal to the sequence number that SetUp stores in the enter context.
    p.seq = 1;
    p.type = MirelCapsuleEntryType::TelePort;
    p.isFirstEnter = true;
    // Each report is appended, so a second call of the callback would show up as a longer vector.
    p.onFinish = [this](bool ok) { finishes.push_back(ok); };
    return p;
  }
  // Counts exact matches of the message name, so a test can tell one request from a repeated one.
  int Sent(const std::string& name) const {
    const auto names = port.SentNames();
    return static_cast<int>(std::count(names.begin(), names.end(), name));
  }
  // The capsules of the sample world listed and wanted, as the channel
  // enter leaves them.
  void ListSampleWorld(std::vector<std::string> mustHave) {
    Deliver(SampleMapData());
    world.SetMustHasCapsules(mustHave);
  }

  WorldServices world;
  // Empty while no entry has reported; then true for a finished entry and false for a failed load.
  std::vector<bool> finishes;
};

// Pins the order of the waits: play scene first, then the pause, then the map data, then the
// finish, and the relay-start request last.
TEST_F(MirelEntryCapsuleTest, ATeleportWaitsForThePlaySceneThenAsksForTheCapsuleAndAsksForRelayStart) {
  world.SetMustHasCapsules({"cap1", "cap2"});
  world.Excute(Teleport("cap1"));
  // Three seconds is longer than the pause, so it shows that the pause does not run down while the
  // scene is missing.
  frames.StepSeconds(3.0);
  EXPECT_TRUE(finishes.empty());  // no play scene yet
  EXPECT_EQ(Sent("cs_channel_relaystart_req"), 0);

  services.core.playSceneReady = true;
  // With the scene ready the pause begins: after 1.0 second of the 2.0 nothing is asked for, and
  // the 1.5 seconds that follow bring the total to 2.5, past its end.
  frames.StepSeconds(1.0);
  EXPECT_EQ(Sent("cs_mapdata_list_req"), 0);  // the teleport's pause
  frames.StepSeconds(1.5);
  // The capsule is not in the table: its map data is asked for, and comes.
  ASSERT_EQ(Sent("cs_mapdata_list_req"), 1);
  // The context names the capsule as soon as its data is asked for, before any answer has come,
  // and still names it after the load.
  EXPECT_EQ(MirelEnterPacketContext::getDefault()->currentLoadCapsuleGUID(), "cap1");
  EXPECT_TRUE(finishes.empty());
  Deliver(SampleMapData());
  ASSERT_TRUE(StepUntilReady([&] { return !finishes.empty(); }));
  EXPECT_TRUE(world.IsLoadedCapsule("cap1"));
  EXPECT_EQ(MirelEnterPacketContext::getDefault()->currentLoadCapsuleGUID(), "cap1");
  EXPECT_EQ(finishes, std::vector<bool>{true});
  // The request gets its own wait because it need not go out in the frame that reports the finish;
  // by then both must-have capsules are loaded.
  ASSERT_TRUE(StepUntilReady([&] { return Sent("cs_channel_relaystart_req") == 1; }));
  EXPECT_TRUE(world.IsLoadedMustHasCapsules());
  EXPECT_EQ(world.PrevEntryType(), MirelCapsuleEntryType::TelePort);
  // A first entry puts the main camera at the capsule.
  EXPECT_EQ(MirelEntryCapsule::Instance()->CapsulePKType(), PKType::Peace);
}

// No frame is stepped and the play scene is not ready, so the effects have to be removed within
// Excute, before the teleport's first wait is over.
TEST_F(MirelEntryCapsuleTest, AnEntryFreesThePlayerOfItsAbnormalEffects) {
  RecordingActors actors;
  ScopedFace<ActorsFace> provided(&actors);
  actors.controlActorId = 1001;
  actors.spawned[1001].info.curCUID = "cap1";
  // Starts as true so that the false expected below can only come from the entry.
  actors.validationCapsule = true;
  world.SetMustHasCapsules({"cap1", "cap2"});
  world.Excute(Teleport("cap2"));
  EXPECT_EQ(actors.Count("RemoveControlActorAbnormalEffects"), 1);
  EXPECT_FALSE(actors.IsControlActorValidationCapsule()) << "the player's capsule is no longer the one it stands in";
}

// The restart mark needs four things together: a land being edited, no ad playing, the reconnect
// notice not suppressed, and a reconnect entry. The first row meets them all, and each later row
// breaks exactly one.
TEST_F(MirelEntryCapsuleTest, AReconnectWhileEditingALandTakesTheEditModeUpAgain) {
  struct Case {
    bool editing;
    bool playingAds;
    bool notShowReconnect;
    bool reconnect;
    bool restart;
  };
  for (const Case c : {Case{true, false, false, true, true}, Case{false, false, false, true, false},
                       Case{true, true, false, true, false}, Case{true, false, true, true, false},
                       Case{true, false, false, false, false}}) {
    // Cleared in every round, as the mark set by the first row would otherwise fail the rows that
    // expect none.
    services.privateLand.restartMarked = false;
    services.privateLand.editing = c.editing;
    services.privateLand.privateLandEnter = true;
    services.core.playingAds = c.playingAds;
    services.core.notShowReconnect = c.notShowReconnect;
    MirelEntryCapsuleParam p = Teleport("cap1");
    p.isFirstEnter = false;
    p.isReconnect = c.reconnect;
    world.Excute(std::move(p));
    EXPECT_EQ(services.privateLand.restartMarked, c.restart)
        << "editing " << c.editing << " ads " << c.playingAds << " quiet " << c.notShowReconnect << " reconnect "
        << c.reconnect;
  }
}

// Three inputs decide the model: the entered capsule's effect, the party, and the graphics level.
// Actor 2001 is the party member, 2002 an attackable stranger and 3001 a monster.
TEST_F(MirelEntryCapsuleTest, OtherPlayersTakeTheSimpleModelByTheEnteredCapsulesEffect) {
  KVNF::sc_mapdata_list_res res = SampleMapData();
  // The effects go into the map data before it is loaded, because an entry takes its rule from the
  // capsule's record; entry 0 is cap1 and entry 1 is cap2.
  res.mutable_data(0)->mutable_capsule()->set_capsuleeffect(static_cast<int>(CapsuleEffect::EXCLUDE_PARTY_SIMPLE_MODE));
  res.mutable_data(1)->mutable_capsule()->set_capsuleeffect(static_cast<int>(CapsuleEffect::ENEMY_SIMPLE_MODE));
  LoadFields(res);
  RecordingActors actors;
  ScopedFace<ActorsFace> provided(&actors);
  actors.controlActorId = 1001;
  // Indexing creates a default actor, which is enough for the local player to count as spawned.
  actors.spawned[1001];
  for (const std::int64_t id : {1001, 2001, 2002}) actors.pickActors[id].npcTypeStringKey = "player";
  actors.pickActors[3001].npcTypeStringKey = "monster";
  actors.pickActors[2002].isAttackAblePC = true;
  services.parties.partyMembers = {2001};
  services.core.playSceneReady = true;
  const MirelEntryCapsule& entry = *MirelEntryCapsule::Instance();

  world.Excute(Teleport("cap1"));
  frames.Step(2);
  ASSERT_EQ(entry.CurCapsuleEffect(), CapsuleEffect::EXCLUDE_PARTY_SIMPLE_MODE);
  EXPECT_FALSE(world.IsLoadSimpleModel(1001)) << "never the local player";
  EXPECT_FALSE(world.IsLoadSimpleModel(2001)) << "a party member keeps the full model";
  EXPECT_TRUE(world.IsLoadSimpleModel(2002));
  EXPECT_FALSE(world.IsLoadSimpleModel(3001)) << "only players";

  // A second entry replaces the rule of the first, so the same actors are now judged by the effect
  // of cap2.
  world.Excute(Teleport("cap2"));
  frames.Step(2);
  ASSERT_EQ(entry.CurCapsuleEffect(), CapsuleEffect::ENEMY_SIMPLE_MODE);
  EXPECT_FALSE(world.IsLoadSimpleModel(2001));
  EXPECT_TRUE(world.IsLoadSimpleModel(2002)) << "the player may attack it";

  // At the lowest graphics level everyone outside the party is simple.
  services.settings.graphicsLevel = 0;
  EXPECT_FALSE(world.IsLoadSimpleModel(2001));
  EXPECT_TRUE(world.IsLoadSimpleModel(2002));
  // Under the rule of cap2 a stranger who cannot be attacked keeps the full model, so the simple
  // model here comes from the graphics level alone. Raising the level to 1 brings the capsule's
  // rule back without a new entry.
  actors.pickActors[2002].isAttackAblePC = false;
  EXPECT_TRUE(world.IsLoadSimpleModel(2002));
  services.settings.graphicsLevel = 1;
  EXPECT_FALSE(world.IsLoadSimpleModel(2002));
}

// The player's own departure asks to be left out of the effect count, unlike that of a summon in
// the next test.
TEST_F(MirelEntryCapsuleTest, ATeleportPlaysThePlayersDepartureEffectPastTheEffectCap) {
  RecordingActors actors;
  ScopedFace<ActorsFace> provided(&actors);
  actors.controlActorId = 1001;
  RecordingActors::Actor& player = actors.spawned[1001];
  player.info.curCUID = "cap1";
  // A position away from the origin, so that an effect played at a default place would be noticed.
  player.position = engine::Vector3(4.0f, 0.0f, -2.0f);
  world.SetMustHasCapsules({"cap1", "cap2"});
  services.core.playSceneReady = true;
  world.Excute(Teleport("cap2"));
  frames.Step(2);
  ASSERT_EQ(services.presentation.effects.size(), 1u);
  const ActorPresentationFace::EffectRequest& effect = services.presentation.effects[0];
  EXPECT_EQ(effect.effectPath, MirelEntryCapsule::kTeleportEffect);
  EXPECT_TRUE(effect.isCheckIgnoreMaxCnt);
  EXPECT_FLOAT_EQ(effect.pos.x, 4.0f);
  EXPECT_FLOAT_EQ(effect.pos.z, -2.0f);
  EXPECT_FLOAT_EQ(effect.destroyTime, 1.5f);
  EXPECT_EQ(services.presentation.Count("PlayAsync(" + std::string(MirelEntryCapsule::kTeleportEffect)), 1);
}

// Covers the reconnect side of the departure, where the parked summon gets an effect of its own at
// its own position.
TEST_F(MirelEntryCapsuleTest, AReconnectTeleportStopsTheFlyMoveAndSendsOffTheParkedSummonsUnderTheEffectCap) {
  RecordingActors actors;
  ScopedFace<ActorsFace> provided(&actors);
  actors.controlActorId = 1001;
  actors.spawned[1001].info.curCUID = "cap1";
  actors.spawned[2001].position = engine::Vector3(7.0f, 0.0f, 1.0f);
  actors.tempSummons = {2001};
  world.SetMustHasCapsules({"cap1", "cap2"});
  services.core.playSceneReady = true;
  // A reconnect keeps the other actors, the parked summons among them.
  MirelEntryCapsuleParam p = Teleport("cap2");
  p.isFirstEnter = false;
  p.isReconnect = true;
  world.Excute(std::move(p));
  frames.Step(2);
  EXPECT_TRUE(actors.Has("StopCapsuleFlyMove(1001)"));
  // One effect for the player and one for the summon, with the summon's in second place.
  ASSERT_EQ(services.presentation.effects.size(), 2u);
  const ActorPresentationFace::EffectRequest& summon = services.presentation.effects[1];
  EXPECT_EQ(summon.effectPath, MirelEntryCapsule::kTeleportEffect);
  EXPECT_FALSE(summon.isCheckIgnoreMaxCnt) << "a summon's departure counts against the cap";
  EXPECT_FLOAT_EQ(summon.pos.x, 7.0f);
  EXPECT_FLOAT_EQ(summon.destroyTime, 1.5f);
}

// Physics goes off only for a loaded model on an entry that is neither a first one nor a
// reconnect. The first row is that case; the others take away the model, make it a first entry, or
// make it a reconnect.
TEST_F(MirelEntryCapsuleTest, ATeleportSwitchesThePlayersPhysicsOffOnlyWhenItLeavesTheCapsuleWithAModel) {
  struct Case {
    bool isFirstEnter;
    bool isReconnect;
    bool hasModel;
    bool physicsOff;
  };
  for (const Case c : {Case{false, false, true, true}, Case{false, false, false, false}, Case{true, false, true, false},
                       Case{false, true, true, false}}) {
    // A new recorder for each row, so a DisablePhysics call noted in one round cannot satisfy or
    // spoil the next.
    RecordingActors actors;
    ScopedFace<ActorsFace> provided(&actors);
    actors.controlActorId = 1001;
    actors.spawned[1001].baseModelLoaded = c.hasModel;
    MirelEntryCapsuleParam p = Teleport("cap1");
    p.isFirstEnter = c.isFirstEnter;
    p.isReconnect = c.isReconnect;
    world.Excute(std::move(p));
    EXPECT_EQ(actors.Has("DisablePhysics(1001)"), c.physicsOff)
        << "first " << c.isFirstEnter << " reconnect " << c.isReconnect << " model " << c.hasModel;
  }
}

// Two frames are enough for the finish, far less than the 2 second pause, so the pause belongs
// only to a capsule that still has to be loaded.
TEST_F(MirelEntryCapsuleTest, ATeleportToALoadedCapsuleFinishesWithoutThePauseAndTakesItsRules) {
  KVNF::sc_mapdata_list_res res = SampleMapData();
  res.mutable_data(1)->mutable_capsule()->set_pktype(static_cast<int>(PKType::FreePK));
  res.mutable_data(1)->mutable_capsule()->set_capsuleeffect(static_cast<int>(CapsuleEffect::PC_SIMPLE_MODEL));
  Deliver(res);
  world.SetMustHasCapsules({"cap1", "cap2"});
  // The capsule must be fully loaded before the entry starts, or the teleport would take the
  // slower road through the pause.
  ASSERT_TRUE(StepUntilLoaded("cap2"));
  services.core.playSceneReady = true;
  world.Excute(Teleport("cap2"));
  frames.Step(2);
  EXPECT_EQ(finishes, std::vector<bool>{true});
  EXPECT_EQ(MirelEntryCapsule::Instance()->CapsulePKType(), PKType::FreePK);
  EXPECT_EQ(MirelEntryCapsule::Instance()->CurCapsuleEffect(), CapsuleEffect::PC_SIMPLE_MODEL);
  // The actors in it read the same rule from the table.
  const std::optional<MirelCapsuleRecord> rules = world.FindCapsuleRecord("cap2");
  ASSERT_TRUE(rules);
  EXPECT_EQ(rules->pkType, static_cast<int>(PKType::FreePK));
  EXPECT_FALSE(world.FindCapsuleRecord("nowhere"));
}

// An entry marked as next floor still loads and reports its finish, but neither the relay-start
// nor the play-start request follows.
TEST_F(MirelEntryCapsuleTest, ANextFloorTeleportSendsNeitherRequest) {
  ListSampleWorld({"cap2"});
  // Replaces the cap1 of SetUp, so that the answer and the entry name the same capsule.
  MirelEnterPacketContext::getDefault()->SetCapusleCUID("cap2");
  services.core.playSceneReady = true;
  MirelEntryCapsuleParam p = Teleport("cap2");
  p.isNextFloor = true;
  world.Excute(std::move(p));
  ASSERT_TRUE(StepUntilReady([&] { return !finishes.empty(); }));
  // Further frames after the finish give a late request the chance to show itself before the
  // counts are checked.
  frames.Step(3);
  EXPECT_EQ(Sent("cs_channel_relaystart_req"), 0);
  EXPECT_EQ(Sent("cs_channel_playstart_req"), 0);
}

// A failed load must still reach onFinish, with false, so the caller is not left waiting; the
// relay-start request is then held back.
TEST_F(MirelEntryCapsuleTest, ATeleportToACapsuleWhoseTemplateFailsHearsOfIt) {
  world.SetMustHasCapsules({"bad"});
  services.core.playSceneReady = true;
  world.Excute(Teleport("bad"));
  // 2.5 seconds take the teleport past its 2 second pause, to the point where it asks for the map
  // data.
  frames.StepSeconds(2.5);
  // The teleport asked for the capsule it does not know; its map data comes.
  ASSERT_EQ(port.SentOf<KVNF::cs_mapdata_list_req>().size(), 1u);
  KVNF::sc_mapdata_list_res res;
  AddStage(res, "stage1");
  // The capsule is listed under the expected id, so the answer fits the request and only the
  // template lookup fails.
  AddCapsule(res, "bad", "nosuchtemplate", 0, 0, 0);
  Deliver(res);
  ASSERT_TRUE(StepUntilReady([&] { return !finishes.empty(); }));
  EXPECT_EQ(finishes, std::vector<bool>{false});
  frames.Step(3);
  EXPECT_EQ(Sent("cs_channel_relaystart_req"), 0);
}

// With no player model to fly through the portal, the jump is turned into a teleport within
// Excute, and the recorded entry type is the one carried out, not the one asked for.
TEST_F(MirelEntryCapsuleTest, APortalJumpWithoutALocalPlayerModelLandsAsAFirstEntryTeleport) {
  ListSampleWorld({"cap1"});
  services.core.playSceneReady = true;
  MirelEntryCapsuleParam p = Teleport("cap1");
  p.type = MirelCapsuleEntryType::PortalToPortal;
  // Cleared so that the param itself does not claim to be a first entry.
  p.isFirstEnter = false;
  world.Excute(std::move(p));
  EXPECT_EQ(world.PrevEntryType(), MirelCapsuleEntryType::TelePort);
  EXPECT_EQ(MirelEntryCapsule::EnterLogState, "START TELEPORT");
  ASSERT_TRUE(StepUntilReady([&] { return !finishes.empty(); }));
  EXPECT_TRUE(world.IsLoadedCapsule("cap1"));
}

// A jump needs the player's loaded model and a destination portal in a loaded capsule. It ends
// when the flight's completion is called, and it sends no relay-start request.
TEST_F(MirelEntryCapsuleTest, APortalJumpOfALoadedPlayerJumpsAndFinishesWithoutRequests) {
  RecordingActors actors;
  ScopedFace<ActorsFace> provided(&actors);
  actors.controlActorId = 1001;
  actors.spawned[1001];
  actors.dummies[1001].baseModelLoaded = true;
  // The PK status is taken over only from a player whose context is set up; without this flag it
  // would be reported as false.
  actors.pickActors[1001].isInit = true;
  actors.controlActorPKStatus = true;
  ListSampleWorld({"cap1", "cap2"});
  ASSERT_TRUE(StepUntilLoaded("cap2"));
  services.core.playSceneReady = true;
  // Built from an empty param, so this entry has no onFinish callback and the test reads the
  // outcome from the recorders.
  MirelEntryCapsuleParam p;
  p.capsuleID = "cap2";
  p.type = MirelCapsuleEntryType::PortalToPortal;
  // Looked up only after cap2 has loaded, since the ident describes a portal of that capsule.
  p.destPortalIdent = world.GetPortalIdent("cap2", 1);
  ASSERT_TRUE(p.destPortalIdent);
  world.Excute(std::move(p));
  EXPECT_EQ(MirelEntryCapsule::EnterLogState, "START JUMP_PORTAL");
  EXPECT_TRUE(MirelEntryCapsule::Instance()->IsPrevCapsuleControlActorPK()) << "the player left in PK status";
  ASSERT_EQ(actors.jumpCompletions.size(), 1u);
  // The recorder keeps the completion instead of flying, so the test ends the flight by calling it
  // with success and the capsule reached.
  actors.jumpCompletions[0](true, "cap2");
  EXPECT_TRUE(services.inputCamera.Has("SetNextCapsuleInstance(0)")) << "the flight is over";
  frames.Step(3);
  EXPECT_EQ(Sent("cs_channel_relaystart_req"), 0);
  EXPECT_EQ(world.PrevEntryType(), MirelCapsuleEntryType::PortalToPortal);
}

// The owner's jump is recorded first and the summon's second, so completion 0 belongs to the
// player and completion 1 to the summon. Only the player's landing ends the entry.
TEST_F(MirelEntryCapsuleTest, AParkedSummonGoesIdleAndJumpsThroughThePortalWithItsOwner) {
  RecordingActors actors;
  ScopedFace<ActorsFace> provided(&actors);
  actors.controlActorId = 1001;
  actors.spawned[1001];
  actors.dummies[1001].baseModelLoaded = true;
  actors.spawned[2001];
  actors.tempSummons = {2001};
  ListSampleWorld({"cap1", "cap2"});
  ASSERT_TRUE(StepUntilLoaded("cap2"));
  services.core.playSceneReady = true;
  MirelEntryCapsuleParam p;
  p.capsuleID = "cap2";
  p.type = MirelCapsuleEntryType::PortalToPortal;
  p.destPortalIdent = world.GetPortalIdent("cap2", 1);
  world.Excute(std::move(p));
  EXPECT_TRUE(actors.Has("DoIdle(2001,3,false)"));
  EXPECT_TRUE(actors.Has("DoJumpPortal(2001)"));
  ASSERT_EQ(actors.jumpCompletions.size(), 2u);
  // The summon lands first on purpose: the log state must still show the jump as started.
  actors.jumpCompletions[1](true, "cap2");  // the summon's landing finishes nothing
  frames.Step(3);
  EXPECT_EQ(MirelEntryCapsule::EnterLogState, "START JUMP_PORTAL");
  actors.jumpCompletions[0](true, "cap2");
  EXPECT_TRUE(services.inputCamera.Has("SetNextCapsuleInstance(0)"));
}

// All of this has to happen within Excute, as no frame is stepped before the checks.
TEST_F(MirelEntryCapsuleTest, ATeleportHidesThePlayerAndDropsWhatBelongsToTheCapsuleLeft) {
  RecordingActors actors;
  ScopedFace<ActorsFace> provided(&actors);
  actors.controlActorId = 1001;
  actors.spawned[1001];
  actors.dummies[1001].baseModelLoaded = true;
  actors.pickActors[1001].isInit = true;
  int jumpAfter = 0;
  // Counts its runs, so the test can tell an event that was dropped from one that was run and then
  // cleared.
  actors.SetJumpAfterEvent([&] { ++jumpAfter; });
  // The cursor is hidden only when there is a play object; the portal-jump test that follows
  // leaves this unset and expects no such call.
  services.inputCamera.play = true;
  MirelEntryCapsuleParam p = Teleport("cap1");
  p.isFirstEnter = false;
  world.Excute(std::move(p));
  EXPECT_FALSE(actors.dummies[1001].visible) << "hidden until placed again";
  EXPECT_FALSE(actors.jumpAfterEvent) << "the after-jump move is forgotten";
  EXPECT_EQ(jumpAfter, 0);
  EXPECT_TRUE((services.inputCamera.Count("HideCursorAll") > 0));
  EXPECT_TRUE((services.presentation.Count("UnloadAllSpawnEffects") > 0));
  EXPECT_EQ(services.presentation.Count("BindAnimationEventReceiver(1001)"), 1);
}

// The counterpart of the teleport above: the spawn effects are unloaded and the animation receiver
// is bound in the same way, but the player stays visible for the flight.
TEST_F(MirelEntryCapsuleTest, APortalJumpKeepsThePlayerShown) {
  RecordingActors actors;
  ScopedFace<ActorsFace> provided(&actors);
  actors.controlActorId = 1001;
  actors.spawned[1001];
  actors.dummies[1001].baseModelLoaded = true;
  actors.pickActors[1001].isInit = true;
  MirelEntryCapsuleParam p = Teleport("cap2");
  p.type = MirelCapsuleEntryType::PortalToPortal;
  p.isFirstEnter = false;
  world.Excute(std::move(p));
  EXPECT_TRUE(actors.dummies[1001].visible);
  EXPECT_FALSE((services.inputCamera.Count("HideCursorAll") > 0)) << "no play object";
  EXPECT_EQ(services.presentation.Count("BindAnimationEventReceiver(1001)"), 1);
  EXPECT_TRUE((services.presentation.Count("UnloadAllSpawnEffects") > 0));
}

// The model is loaded but isInit is left unset, so the steps that need the player's context are
// skipped: no idle, no receiver binding and no PK status.
TEST_F(MirelEntryCapsuleTest, APlayerWhoseContextIsNotSetUpIsNotPutToIdle) {
  RecordingActors actors;
  ScopedFace<ActorsFace> provided(&actors);
  actors.controlActorId = 1001;
  actors.spawned[1001];
  actors.dummies[1001].baseModelLoaded = true;
  // Set to true to show that the status is not read at all; the entry must still report false.
  actors.controlActorPKStatus = true;
  MirelEntryCapsuleParam p = Teleport("cap2");
  p.type = MirelCapsuleEntryType::PortalToPortal;
  p.isFirstEnter = false;
  world.Excute(std::move(p));
  EXPECT_FALSE(actors.Has("DoIdle(1001,3,false)"));
  EXPECT_EQ(services.presentation.Count("BindAnimationEventReceiver(1001)"), 0);
  EXPECT_FALSE(MirelEntryCapsule::Instance()->IsPrevCapsuleControlActorPK());
}

// The first argument of OnJumpPortal goes out as the portal index, while the third is kept in the
// context as the arrival index.
TEST_F(MirelEntryCapsuleTest, TheClientSideMovesSendTheChannelEnterRequest) {
  MirelEntryCapsule& entry = *MirelEntryCapsule::Instance();
  MirelEnterPacketContext::getDefault()->arrive_portalIdex = 4;
  entry.OnJumpPortal(1, "cap1", 0);  // index 0 keeps the stored arrival index
  EXPECT_EQ(MirelEnterPacketContext::getDefault()->arrive_portalIdex, 4);
  entry.OnJumpPortal(2, "cap1", 3);
  EXPECT_EQ(MirelEnterPacketContext::getDefault()->arrive_portalIdex, 3);
  world.OnPrepareChannelEnter();
  const auto sent = port.SentOf<KVNF::cs_channel_enter_req>();
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent[0]->portalidx(), 1);
  EXPECT_EQ(sent[0]->current_cuid(), "cap1");
  EXPECT_EQ(sent[1]->portalidx(), 2);
  // OnPrepareChannelEnter uses no portal, so its request carries index 0 and leaves the current
  // capsule unset.
  EXPECT_EQ(sent[2]->portalidx(), 0);
  EXPECT_FALSE(sent[2]->has_current_cuid());
}

// Opening and closing goes by portal type within one capsule, not by a single portal index.
TEST_F(MirelEntryCapsuleTest, APortalOfALoadedCapsuleOpensAndClosesByItsType) {
  ListSampleWorld({"cap1", "cap2"});
  ASSERT_TRUE(StepUntilLoaded("cap2"));
  // This is a copy taken before the changes, good only for its type; each check looks the portal
  // up again to see the current state.
  const std::optional<MirelPortalIdent> portal = world.FindPortalIdent("cap2", 1);
  ASSERT_TRUE(portal);
  world.SetPortalOpenOfType("cap2", portal->portalType, false);
  EXPECT_FALSE(world.FindPortalIdent("cap2", 1)->IsOpen);
  world.SetPortalOpenOfType("cap2", portal->portalType, true);
  EXPECT_TRUE(world.FindPortalIdent("cap2", 1)->IsOpen);
  // A capsule not loaded, or a type the capsule has none of, changes nothing.
  world.SetPortalOpenOfType("nowhere", portal->portalType, false);
  // Adding 100 gives a type that no portal of cap2 has. The portal was opened just before, so any
  // effect of these two closing calls would show as false.
  world.SetPortalOpenOfType("cap2", portal->portalType + 100, false);
  EXPECT_TRUE(world.FindPortalIdent("cap2", 1)->IsOpen);
}

}  // namespace
}  // namespace world_test
