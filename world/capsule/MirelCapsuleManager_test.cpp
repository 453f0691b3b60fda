/*
 * Drives the capsule manager through its public calls: a test builds a map-data message, delivers
 * it, names the must-have capsules and steps frames until the loading routine has brought them to
 * LOADED. The first group of tests checks the stage, capsule and portal tables that a message
 * fills; the second checks loading, unloading, coordinate conversion, graphics levels and the
 * template builder. Delivery alone leaves a new record at RESERVE_LOAD, and the must-have list
 * decides which records are kept, so most tests set that list before waiting. The manager, the
 * navigation meshes and the service faces are shared state, so recording faces are installed in a
 * scope and put in place before the load that should reach them.
 */
#include "world/capsule/MirelCapsuleManager.h"

#include <gtest/gtest.h>

#include "data/store/LegacyStringHash.h"
#include "net/session/MirelEnterPacketContext.h"
#include "engine/testing/LogCapture.h"
#include "world/capsule/MirelCapsule.h"
#include "world/capsule/MirelCapsuleIdentifier.h"
#include "world/nav/MirelNavMesh.h"
#include "world/nav/PathGuider.h"
#include "world/portal/MirelPortal.h"
#include "world/portal/MirelPortalIdentifier.h"
#include "world/capsule/CapsuleTemplates.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "services/FaceSlot.h"
#include "services/PlatformFace.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingPrivateLand.h"
#include "services/testing/RecordingSettings.h"
#include "world/testing/WorldTestBed.h"

namespace world_test {
namespace {

using LoadState = CapsuleData::CapsuleLoadState;

// Both helpers ask the manager afresh on each call, so their answers follow the tables from frame
// to frame.
class MirelCapsuleManagerTest : public WorldTestBed {
 protected:
  LoadState StateOf(const std::string& cuid) { return Manager().FindCapsuleDataByCUID(cuid).loadState; }
  // Keeps table order, so a comparison with a literal list checks the order of the records as well
  // as which ones are there.
  std::vector<std::string> TableIds() {
    std::vector<std::string> ids;
    for (const CapsuleData& d : Manager().lstCapsuleTable) ids.push_back(d.cuid);
    return ids;
  }
};

// ---- the tables ----

TEST_F(MirelCapsuleManagerTest, TheMapDataFillsTheTablesWithWorldPositionsPortalsAndHashes) {
  // One message carries good and bad entries together. The capsule without a stage must be dropped
  // without disturbing the one added before it, and "far" must be placed relative to a stage other
  // than the sample's.
  KVNF::sc_mapdata_list_res res = SampleMapData();
  AddStage(res, "stage2", 1000, -500);
  AddCapsule(res, "far", "field02", 1, 2, 3, 0, "stage2");
  AddCapsule(res, "lost", "field02", 1, 2, 3, 0, "nostage");  // no such stage: skipped
  // The cutscene hangs on the first capsule of the message; its trigger name is what routes the
  // event name into arriveFloorCutsceneName, checked below.
  KVNF::Client_MapData_CutScene* cut = res.mutable_data(0)->mutable_capsule()->add_cutscene();
  cut->set_triggertype("OnNextFloor");
  cut->set_eventname("floor_cut");
  // Flag 1 on the portal is read back below as bBossRoomDir.
  res.mutable_data(0)->mutable_portal(0)->add_portalflag(1);
  res.add_housing()->set_cuid("land1");
  Deliver(res);

  // New records are appended in message order, so "far" ends up behind the sample's capsules, and
  // "lost" leaves no gap or placeholder.
  EXPECT_EQ(TableIds(), (std::vector<std::string>{"cap1", "cap2", "deco", "far"}));
  const CapsuleData cap1 = Manager().FindCapsuleDataByCUID("cap1");
  EXPECT_EQ(cap1.cuid_hash, LegacyStringHash::Get("cap1"));
  // The part before the @ is the template name. The same text serves as the key of the navigation
  // mesh in the loading tests.
  EXPECT_EQ(cap1.capsuleNameWithDegree, "field01@0");
  EXPECT_EQ(cap1.arriveFloorCutsceneName, "floor_cut");
  EXPECT_EQ(cap1.loadState, LoadState::RESERVE_LOAD);
  ASSERT_EQ(cap1.portals.size(), 1u);
  EXPECT_EQ(cap1.portals[0].dest_cuid, "cap2");
  EXPECT_TRUE(cap1.portals[0].bBossRoomDir);
  // The answer's private lands reach the private-land data with their objects.
  EXPECT_TRUE(services.privateLand.Has("SetPrivateLandCapsules(1,true)"));
  // A stage position has two components, and the second one lands on z: x is 1000 + 1 = 1001, z is
  // -500 + 3 = -497, and y stays the capsule's own 2.
  EXPECT_EQ(Manager().FindCapsuleDataByCUID("far").worldPos, engine::Vector3(1001, 2, -497));
  EXPECT_EQ(Manager().FindStageData("stage2").position, engine::Vector2(1000, -500));
  // A failed lookup still yields a record, so callers must ask IS_VALID before they use any of its
  // fields.
  EXPECT_FALSE(Manager().FindStageData("nostage").IS_VALID());
  EXPECT_TRUE(Manager().FindPortal("cap2", 1).IS_VALID());
  EXPECT_FALSE(Manager().FindPortal("cap2", 2).IS_VALID());
}

// Stage ids are unique in the table, and the first arrival wins both within a message and across
// messages: (1, 1) survives (2, 2) and the later (3, 3). Sending a stage again therefore does not
// move it.
TEST_F(MirelCapsuleManagerTest, TheFirstOfTwoStagesWithOneIdEntersAndAKnownStageIsNotUpdated) {
  KVNF::sc_mapdata_list_res res;
  AddStage(res, "s", 1, 1);
  AddStage(res, "s", 2, 2);
  Deliver(res);
  KVNF::sc_mapdata_list_res later;
  AddStage(later, "s", 3, 3);
  Deliver(later);
  ASSERT_EQ(Manager().lstStageTable.size(), 1u);
  EXPECT_EQ(Manager().lstStageTable[0].position, engine::Vector2(1, 1));
}

// The template name decides what a repeated capsule id means. With the same template the live
// instance and its LOADED state are kept; with another one the record is replaced and must be
// loaded again.
TEST_F(MirelCapsuleManagerTest, AKnownCapsuleUnderTheSameTemplateKeepsItsRecordAndAnotherTemplateReplacesIt) {
  Deliver(SampleMapData());
  Manager().SetMustHasCapsules({"cap1", "cap2", "deco"});
  ASSERT_TRUE(StepUntilLoaded("cap1"));
  // A Ref reads null once its object is destroyed, which lets the test watch the release of this
  // very instance further down.
  engine::Ref<MirelCapsule> first = Manager().FindLoadedCapsule("cap1");
  ASSERT_NE(first.Get(), nullptr);

  Deliver(SampleMapData(0));
  EXPECT_EQ(Manager().FindLoadedCapsule("cap1"), first.Get());
  EXPECT_TRUE(Manager().IsLoadedCapsule("cap1"));

  KVNF::sc_mapdata_list_res other;
  AddCapsule(other, "cap1", "field02", 0, 0, 0);
  Deliver(other);
  // The replacement is appended, not written in place, so the capsule loses its old position in
  // the table and with it its turn in the loading order.
  EXPECT_EQ(TableIds().back(), "cap1");
  // Checked before the next frame step, because the loading routine could already have moved the
  // record on from RESERVE_LOAD by then.
  EXPECT_EQ(StateOf("cap1"), LoadState::RESERVE_LOAD);
  EXPECT_EQ(Manager().FindCapsuleDataByCUID("cap1").name, "field02");
  frames.Step();
  EXPECT_EQ(first.Get(), nullptr);  // the old instance was released
  ASSERT_TRUE(StepUntilLoaded("cap1"));
  EXPECT_EQ(Manager().GetCapsuleNameByCuid("cap1"), "field02");
}

// A move acts on the live instance: the capsule, its navigation mesh and its portals shift
// together without a reload. A capsule id the table does not know yet is added as in an ordinary
// delivery.
TEST_F(MirelCapsuleManagerTest, MoveMessagesPlaceKnownCapsulesAnewAndAddUnknownOnes) {
  // Declared before the scoped face, so it is destroyed after it and the face does not outlive the
  // recorder it points to.
  RecordingActors actors;
  ScopedFace<ActorsFace> actorsFace(&actors);
  Deliver(SampleMapData());
  Deliver(SampleMapData(1));
  EXPECT_EQ(actors.Count("UpdateChangeCapsulePosition"), 0) << "a move without the actors";
  Manager().SetMustHasCapsules({"cap1", "cap2", "deco"});
  ASSERT_TRUE(StepUntilLoaded("cap2"));
  KVNF::sc_mapdata_list_res move = SampleMapData(2);
  // Only the second capsule's x and its portal's local x change, so the expectations below can
  // tell the capsule's shift from the portal's own.
  move.mutable_data(1)->mutable_capsule()->mutable_pos()->set_x(200);
  move.mutable_data(1)->mutable_portal(0)->mutable_localpos()->set_x(7);
  AddCapsule(move, "new", "field01", 0, 0, 500);
  Deliver(move);
  MirelCapsule* cap2 = Manager().FindLoadedCapsule("cap2");
  ASSERT_NE(cap2, nullptr);
  EXPECT_EQ(cap2->Position(), engine::Vector3(200, 0, 0));
  // The mesh keeps its own offset from the world origin. If it stayed at the old value, paths and
  // heights would be computed for the place the capsule has left.
  EXPECT_EQ(cap2->NavMesh()->CapsuleDistance(), engine::Vector3(200, 0, 0));
  EXPECT_EQ(actors.Count("UpdateChangeCapsulePosition"), 1) << "the actors move with their capsules";
  frames.Step();  // the replaced portal instances go at the end of the frame
  ASSERT_EQ(cap2->Portals().size(), 1u);
  // The portal point is the capsule's new x plus the portal's new local x: 200 + 7 = 207.
  EXPECT_NEAR(cap2->GetPortalPoint(PORTAL01_1).x, 207, 1e-4);
  EXPECT_EQ(StateOf("new"), LoadState::RESERVE_LOAD);
}

// Ready means that no listed capsule with a record is still waiting to load. Before any map data
// arrives, a list of unknown ids such as {"x", "y"} already counts as ready, so readiness does not
// prove that a capsule exists.
TEST_F(MirelCapsuleManagerTest, MustHaveReadinessSkipsUnknownIdsAndAnEmptyListIsNeverReady) {
  EXPECT_FALSE(Manager().IsLoadedMustHasCapsules());
  Manager().SetMustHasCapsules({"x", "y"});
  EXPECT_TRUE(Manager().IsLoadedMustHasCapsules());
  Deliver(SampleMapData());
  Manager().SetMustHasCapsules({"cap1", "x"});
  EXPECT_FALSE(Manager().IsLoadedMustHasCapsules());
  // The state has three values: -1 when the table has no record, 0 when there is a record that is
  // not loaded, and 1 when it is loaded.
  EXPECT_EQ(Manager().IsLoadedCapsuleState("cap1"), 0);
  EXPECT_EQ(Manager().IsLoadedCapsuleState("x"), -1);
  // Returns the ids that have no record, in the order given and with duplicates kept: "cap1" is
  // known and drops out, while "x" comes back twice.
  EXPECT_EQ(Manager().GetRequestCapsules({"x", "cap1", "x"}), (std::vector<std::string>{"x", "x"}));
  ASSERT_TRUE(StepUntilLoaded("cap1"));
  EXPECT_TRUE(Manager().IsLoadedMustHasCapsules());
  EXPECT_EQ(Manager().IsLoadedCapsuleState("cap1"), 1);
}

// The hash only narrows the search; the id itself has to match as well, since two different ids
// may share a hash.
TEST_F(MirelCapsuleManagerTest, LookupsByHashStillTellIdsApartThatShareAHash) {
  Deliver(SampleMapData());
  // A record that claims cap2's hash under another id is not cap2.
  CapsuleData impostor = Manager().FindCapsuleDataByCUID("cap1");
  impostor.cuid = "impostor";
  impostor.cuid_hash = LegacyStringHash::Get("cap2");
  // Placed at the front, so that a search trusting the hash alone would stop at this record before
  // it reached the real cap2.
  Manager().lstCapsuleTable.insert(Manager().lstCapsuleTable.begin(), impostor);
  CapsuleData found;
  ASSERT_TRUE(Manager().FindCapsuleDataFromTable("cap2", found));
  EXPECT_EQ(found.cuid, "cap2");
  EXPECT_FALSE(Manager().FindCapsuleDataFromTable("nothing", found));
  // A failed search also resets the output record, which still held cap2 from the call before; no
  // stale data is left for a caller that ignores the return value.
  EXPECT_EQ(found.cuid, "");
}

// The search filters by type and range, then takes the smallest distance. The range is exclusive,
// and of two equally near entries the earlier one wins, so "a" at x 2 beats "b" at x -2.
TEST_F(MirelCapsuleManagerTest, TheNearestAttentionOfATypeWithinItsRangeWins) {
  KVNF::sc_mapdata_list_res res = SampleMapData();
  auto attention = [&](const std::string& uid, int type, float x, float range) {
    KVNF::Client_MapData_Attention* a = res.mutable_data(0)->add_attention();
    a->set_uid(uid);
    a->set_a_type(type);
    a->set_detectrange(range);
    Set(a->mutable_pos(), x, 0, 0);
  };
  attention("exact", 1, 5, 5);   // 5 away, range 5: not taken
  attention("a", 1, 2, 10);      // 2 away
  attention("b", 1, -2, 10);     // 2 away too, later
  attention("other", 2, 0, 10);  // another type
  Deliver(res);
  Manager().SetMustHasCapsules({"cap1"});
  ASSERT_TRUE(StepUntilLoaded("cap1"));
  MirelEnterPacketContext::getDefault()->SetcurrentLoadCapsuleGUID("cap1");
  MapDataAttention best;
  // Asked from the origin, "other" would be nearest at distance 0 but has type 2, and "exact"
  // falls out because 5 is not less than its range of 5.
  ASSERT_TRUE(Manager().GetAttentionData("cap1", 1, engine::Vector3(0, 0, 0), best));
  EXPECT_EQ(best.uid, "a");
  EXPECT_FALSE(Manager().GetAttentionData("cap1", 3, engine::Vector3(0, 0, 0), best));
  EXPECT_EQ(Manager().GetAttentionData("cap1", "other").a_type, 2);
  // This overload hands out the address of the record's own list rather than a copy, so the
  // pointer is good only while that table entry stays where it is. For an unknown capsule it is
  // null.
  EXPECT_EQ(Manager().GetAttentionData("cap2"), &Manager().lstCapsuleTable[1].attentions);
  EXPECT_EQ(Manager().GetAttentionData("nothing"), nullptr);
}

// ---- loading ----

TEST_F(MirelCapsuleManagerTest, CapsulesLoadOneAtATimeInTableOrderWithTheirMeshesAndPortals) {
  // The whole load is watched frame by frame instead of waiting for its end, since the rule under
  // test concerns the states in between.
  MirelEnterPacketContext::getDefault()->SetcurrentLoadCapsuleGUID("cap1");
  Deliver(SampleMapData());
  Manager().SetMustHasCapsules({"cap1", "cap2", "deco"});
  std::vector<std::string> order;
  // The bound turns a stalled load into a failed comparison instead of an endless loop. The short
  // sleep gives work outside the frame loop real time to finish: 3000 rounds of 500 microseconds
  // are at least 1.5 seconds.
  for (int i = 0; i < 3000 && order.size() < 3; ++i) {
    frames.Step();
    std::this_thread::sleep_for(std::chrono::microseconds(500));
    int loading = 0;
    for (const CapsuleData& d : Manager().lstCapsuleTable) {
      // The comparison counts as 0 or 1, so the sum is the number of records in LOADING during
      // this frame.
      loading += d.loadState == LoadState::LOADING;
      // A record stays LOADED in later frames, so the search keeps an id from being noted a second
      // time.
      if (d.loadState == LoadState::LOADED && std::find(order.begin(), order.end(), d.cuid) == order.end()) {
        order.push_back(d.cuid);
      }
    }
    EXPECT_LE(loading, 1);
  }
  EXPECT_EQ(order, (std::vector<std::string>{"cap1", "cap2", "deco"}));

  MirelCapsule* cap1 = Manager().FindLoadedCapsule("cap1");
  ASSERT_NE(cap1, nullptr);
  EXPECT_TRUE(cap1->sceneObject()->activeSelf());
  // The object name has the capsule id after the @, whereas the mesh key has 0 there. Capsules of
  // one template thus get distinct objects but can share one mesh.
  EXPECT_EQ(cap1->sceneObject()->name(), "field01@cap1");
  EXPECT_EQ(cap1->transform()->parent(), rootCapsule->transform());
  EXPECT_EQ(cap1->CapsuleIdentifier()->uid, "cap1");
  EXPECT_EQ(cap1->CapsuleIdentifier()->GetBGMEvent(), "event:/bgm/stage1");  // the capsule has none
  ASSERT_NE(cap1->NavMesh(), nullptr);
  EXPECT_EQ(cap1->NavMesh()->CurrentCapsuleFullName(), "field01@0");
  EXPECT_TRUE(PathGuider::CheckLoadedNavMesh("field01@0"));
  EXPECT_TRUE(PathGuider::CheckLoadedNavMesh("field02@0"));
  // Three capsules give two keys, in loading order, because the decoration capsule brings no mesh.
  EXPECT_EQ(Manager().lstLoadedNavMesh, (std::vector<std::string>{"field01@0", "field02@0"}));
  ASSERT_EQ(cap1->Portals().size(), 1u);
  EXPECT_EQ(cap1->GetPortalIdent(PORTAL01_1)->destCapsuleUid, "cap2");
  EXPECT_EQ(cap1->GetPortalPoint(PORTAL01_1), engine::Vector3(18, 0, 10));
  // The decoration capsule has no mesh.
  MirelCapsule* deco = Manager().FindLoadedCapsule("deco");
  ASSERT_NE(deco, nullptr);
  EXPECT_EQ(deco->NavMesh(), nullptr);
  EXPECT_TRUE(deco->EnableCapsuleDeco());
}

// The server's height is replaced by that of the navigation mesh, while x and z only shift by the
// capsule's position. The conversion therefore depends on the capsule being loaded.
TEST_F(MirelCapsuleManagerTest, ServerPositionsBecomeWorldOnesWithTheMeshHeight) {
  Deliver(SampleMapData());
  Manager().SetMustHasCapsules({"cap1", "cap2"});
  // The two directions treat a capsule that is not loaded differently: towards the world the
  // result is the zero vector, towards the server the input comes back unchanged.
  EXPECT_EQ(Manager().ServerToClientCoord({1, 2, 3}, "cap2"), engine::Vector3());  // not loaded yet
  EXPECT_EQ(Manager().ClientToServerCoord({1, 2, 3}, "cap2"), engine::Vector3(1, 2, 3));
  ASSERT_TRUE(StepUntilLoaded("cap2"));
  // The capsule stands at x 100, so server x 5 becomes 105; z has no offset and stays 5.
  const engine::Vector3 world = Manager().ServerToClientCoord({5, 2.5f, 5}, "cap2");
  EXPECT_NEAR(world.x, 105, 1e-4);
  EXPECT_NEAR(world.y, 1, 0.2);  // the terrace, not the server's 2.5
  EXPECT_NEAR(world.z, 5, 1e-4);
  // The way back subtracts the capsule's position and does not consult the mesh, so the height
  // remains 1 and a round trip does not restore the server's 2.5.
  EXPECT_EQ(Manager().ClientToServerCoord({105, 1, 5}, "cap2"), engine::Vector3(5, 1, 5));
  // Up the ramp of cap1: half way up at x 25.
  EXPECT_NEAR(Manager().ServerToClientCoord({25, 0, 10}, "cap1").y, 1.0f, 0.2f);
}

// With several capsules loaded, a position needs ground of a capsule under it, and a point between
// capsules belongs to none. With a single capsule loaded that test no longer applies.
TEST_F(MirelCapsuleManagerTest, APositionBelongsToTheCapsuleWhoseGroundIsUnderIt) {
  Deliver(SampleMapData());
  Manager().SetMustHasCapsules({"cap1", "cap2"});
  ASSERT_TRUE(StepUntilLoaded("cap2"));
  EXPECT_EQ(Manager().FindInCapsule({5, 0, 5}), Manager().FindLoadedCapsule("cap1"));
  EXPECT_EQ(Manager().FindInCapsule({110, 1, 5}), Manager().FindLoadedCapsule("cap2"));
  EXPECT_EQ(Manager().FindInCapsule({60, 0, 60}), nullptr);
  MirelCapsule* cap1 = Manager().FindLoadedCapsule("cap1");
  EXPECT_FALSE(cap1->CheckInCapsule({5, 0, 5}, false));  // a main sphere alone holds nothing
  EXPECT_TRUE(cap1->CheckInCapsule({5, 0, 5}, true));
  EXPECT_FALSE(cap1->CheckInCapsule({110, 1, 5}, true));  // outside its main sphere

  // With one capsule loaded every position is in it.
  Manager().SetMustHasCapsules({"cap1"});
  // The state -1 means cap2's record is gone from the table, not merely unloaded, which leaves
  // cap1 as the single candidate.
  ASSERT_TRUE(StepUntilReady([&] { return Manager().IsLoadedCapsuleState("cap2") == -1; }));
  // The same point had no owner while two capsules were loaded.
  EXPECT_EQ(Manager().FindInCapsule({60, 0, 60}), Manager().FindLoadedCapsule("cap1"));
}

// A mesh belongs to its key, not to one capsule. The field02 mesh must outlive cap2 as long as
// "twin" stands on it, and go once the last capsule using it has left the list.
TEST_F(MirelCapsuleManagerTest, CapsulesThatLeaveTheMustHaveListGoInReverseOrderWithMeshesNoOneUses) {
  KVNF::sc_mapdata_list_res res = SampleMapData();
  AddCapsule(res, "twin", "field02", 300, 0, 0);  // shares cap2's mesh
  Deliver(res);
  Manager().SetMustHasCapsules({"cap1", "cap2", "twin"});
  ASSERT_TRUE(StepUntilLoaded("twin"));
  // Never on the list: gone at the end of the pass.
  ASSERT_TRUE(StepUntilReady([&] { return !Manager().FindCapsuleDataByCUID("deco").IS_VALID(); }, 10));
  // Taken while cap2 is still loaded, so that the Ref can show the end of the instance later.
  engine::Ref<MirelCapsule> cap2 = Manager().FindLoadedCapsule("cap2");

  Manager().SetMustHasCapsules({"cap1", "twin"});
  ASSERT_TRUE(StepUntilReady([&] { return !Manager().FindCapsuleDataByCUID("cap2").IS_VALID(); }, 10));
  // The record goes first and the destroyed object follows with the frame, so one more step is
  // needed before the Ref reads null.
  frames.Step();
  EXPECT_EQ(cap2.Get(), nullptr);
  EXPECT_TRUE(PathGuider::CheckLoadedNavMesh("field02@0"));  // twin still uses it

  Manager().SetMustHasCapsules({"cap1"});
  ASSERT_TRUE(StepUntilReady([&] { return !PathGuider::CheckLoadedNavMesh("field02@0"); }, 10));
  EXPECT_EQ(TableIds(), std::vector<std::string>{"cap1"});
  // The manager's own list of keys must shrink together with PathGuider's meshes, or a later load
  // could take a released mesh for a present one.
  EXPECT_EQ(Manager().lstLoadedNavMesh, std::vector<std::string>{"field01@0"});
}

// A failure removes the record instead of leaving it in a loading state, which would hold up
// readiness for good. Since the id stays on the must-have list, a later message with a usable
// template is enough to load it.
TEST_F(MirelCapsuleManagerTest, AFailedTemplateDropsItsRecordAnswersItsCallersAndLoadsAgainWhenListed) {
  engine::testing::LogCapture log;
  KVNF::sc_mapdata_list_res res;
  AddStage(res, "stage1");
  AddCapsule(res, "bad", "nosuchtemplate", 0, 0, 0);
  Deliver(res);
  Manager().SetMustHasCapsules({"bad"});
  std::vector<bool> answers;
  // Two callers wait for the same capsule. On failure both are answered, in contrast to a
  // successful load, which answers the first one only.
  Manager().GoToCapsule("bad", "p1", [&](const CapsuleLoadResult& r, const std::string&) { answers.push_back(r.bSuccessed); });
  Manager().GoToCapsule("bad", "p2", [&](const CapsuleLoadResult& r, const std::string&) { answers.push_back(r.bSuccessed); });
  ASSERT_TRUE(StepUntilReady([&] { return !Manager().FindCapsuleDataByCUID("bad").IS_VALID(); }, 60));
  EXPECT_EQ(answers, (std::vector<bool>{false, false}));
  EXPECT_TRUE(log.Contains("FAILED LOAD CAPSULE : Capsules/nosuchtemplate/nosuchtemplate.template"));
  EXPECT_TRUE(Manager().IsLoadedMustHasCapsules());  // the dropped capsule is skipped

  // Neither the stage nor the must-have list is sent again; both still stand from before the
  // failure.
  KVNF::sc_mapdata_list_res again;
  AddCapsule(again, "bad", "field01", 0, 0, 0);
  Deliver(again);
  EXPECT_EQ(StateOf("bad"), LoadState::RESERVE_LOAD);
  ASSERT_TRUE(StepUntilLoaded("bad"));
}

// A callback may run before GoToCapsule returns, so callers must have their own state ready before
// they make the call. For a capsule without a record, the map data is requested first and the
// answer comes after the load.
TEST_F(MirelCapsuleManagerTest, GoToCapsuleAnswersALoadedCapsuleAtOnceAndAsksForAnUnknownOne) {
  Deliver(SampleMapData());
  Manager().SetMustHasCapsules({"cap1", "cap2", "deco", "late"});
  ASSERT_TRUE(StepUntilLoaded("cap1"));
  std::vector<std::string> answers;
  Manager().GoToCapsule("cap1", "now", [&](const CapsuleLoadResult& r, const std::string& p) {
    EXPECT_TRUE(r.bSuccessed);
    EXPECT_NE(r.capsuleObject.Get(), nullptr);
    answers.push_back(p);
  });
  // No frame is stepped between the call and this check, which proves the immediate answer.
  EXPECT_EQ(answers, std::vector<std::string>{"now"});

  Manager().GoToCapsule("late", "first", [&](const CapsuleLoadResult&, const std::string& p) { answers.push_back(p); });
  Manager().GoToCapsule("late", "second", [&](const CapsuleLoadResult&, const std::string& p) { answers.push_back(p); });
  const auto asked = port.SentOf<KVNF::cs_mapdata_list_req>();
  ASSERT_EQ(asked.size(), 2u);
  // The request for the missing capsule carries context 0 and names that capsule alone.
  EXPECT_EQ(asked[1]->context(), 0);
  ASSERT_EQ(asked[1]->cuid_list_size(), 1);
  EXPECT_EQ(asked[1]->cuid_list(0), "late");

  KVNF::sc_mapdata_list_res late;
  AddCapsule(late, "late", "field01", 0, 0, 400);
  Deliver(late);
  ASSERT_TRUE(StepUntilLoaded("late"));
  // Two further frames give an answer to the second caller time to appear, so the comparison below
  // really rules it out.
  frames.Step(2);
  // One load answers its first caller.
  EXPECT_EQ(answers, (std::vector<std::string>{"now", "first"}));
}

// Besides the instances and both tables, the must-have list, the meshes and the loading routine
// have to go, or the next session would start with leftovers.
TEST_F(MirelCapsuleManagerTest, UnloadAllReleasesEverythingAndTheNextMapDataStartsOver) {
  Deliver(SampleMapData());
  Manager().SetMustHasCapsules({"cap1", "cap2"});
  ASSERT_TRUE(StepUntilLoaded("cap2"));
  engine::Ref<MirelCapsule> cap1 = Manager().FindLoadedCapsule("cap1");
  Manager().UnloadAll();
  frames.Step();
  EXPECT_EQ(cap1.Get(), nullptr);
  EXPECT_TRUE(Manager().lstCapsuleTable.empty());
  EXPECT_TRUE(Manager().lstStageTable.empty());
  // With the old ids still listed and the table empty this would be true, since unknown ids are
  // skipped. False shows that the list itself was emptied.
  EXPECT_FALSE(Manager().IsLoadedMustHasCapsules());
  EXPECT_FALSE(PathGuider::CheckLoadedNavMesh("field01@0"));
  EXPECT_FALSE(MirelCapsuleManager::isRunningUpdateCapsule);

  // A fresh delivery has to start the loading routine again after UnloadAll stopped it.
  Deliver(SampleMapData());
  Manager().SetMustHasCapsules({"cap1"});
  ASSERT_TRUE(StepUntilLoaded("cap1"));
}

// The quitting flag is static and outlives a manager instance, so the test sets it by hand on both
// sides of the first part.
TEST_F(MirelCapsuleManagerTest, AfterTheApplicationQuitsNoLoadingRoutineStarts) {
  // A manager made while the application quits (a scene still tearing
  // down) starts no loading routine.
  MirelCapsuleManager::applicationIsQuitting = true;
  // The bare call is made for its effect: it creates the manager while the flag is set.
  Manager();
  frames.Step(2);
  EXPECT_FALSE(MirelCapsuleManager::isRunningUpdateCapsule);

  // The map data starts one; the quit stops it and is remembered.
  MirelCapsuleManager::applicationIsQuitting = false;
  Deliver(SampleMapData());
  frames.Step();
  ASSERT_TRUE(MirelCapsuleManager::isRunningUpdateCapsule);
  engine::Engine::Shutdown();
  EXPECT_TRUE(MirelCapsuleManager::applicationIsQuitting);
  EXPECT_FALSE(MirelCapsuleManager::isRunningUpdateCapsule);
}

// A missing mesh is not a failed capsule. The record still reaches LOADED, two log lines name the
// mesh key, and the key stays out of the loaded list, so that list holds only meshes that are
// really there.
TEST_F(MirelCapsuleManagerTest, AMeshFileThatIsNoMeshLeavesTheCapsuleLoadedWithoutOne) {
  engine::testing::LogCapture log;
  PathGuider::LoadNavMesh("junk@0", std::vector<std::uint8_t>(8, 1));  // refused: nothing under the key
  KVNF::sc_mapdata_list_res res;
  AddStage(res, "stage1");
  AddCapsule(res, "nomesh", "deco01", 0, 0, 0);  // an ordinary capsule whose mesh file is missing
  Deliver(res);
  Manager().SetMustHasCapsules({"nomesh"});
  ASSERT_TRUE(StepUntilLoaded("nomesh"));
  EXPECT_TRUE(log.Contains("[LoadAssetAsync] FAILED LOAD NAVMESH : deco01@0"));
  EXPECT_TRUE(log.Contains("FAILED LOAD NAVMESH: deco01@0"));
  EXPECT_TRUE(Manager().lstLoadedNavMesh.empty());
}

// The level reaches capsules that are already loaded, without loading them again, and the switch
// works in both directions.
TEST_F(MirelCapsuleManagerTest, TheGraphicsLevelSwitchesTheDecoration) {
  Deliver(SampleMapData());
  Manager().SetMustHasCapsules({"deco"});
  ASSERT_TRUE(StepUntilLoaded("deco"));
  frames.Step();
  MirelCapsule* deco = Manager().FindLoadedCapsule("deco");
  ASSERT_TRUE(deco->EnableCapsuleDeco());
  Manager().OnCheckGraphicsLevel(GraphicsLevel::LOW);
  EXPECT_FALSE(deco->EnableCapsuleDeco());
  Manager().OnCheckGraphicsLevel(GraphicsLevel::ULTRA);
  EXPECT_TRUE(deco->EnableCapsuleDeco());
}

TEST_F(MirelCapsuleManagerTest, AStoredLowGraphicsLevelHidesTheDecorationFromTheStart) {
  // The stored level must be in place before the load, because no level change is announced in
  // this test: the capsule has to pick the value up by itself.
  RecordingSettings settings;
  settings.graphicsLevel = static_cast<int>(GraphicsLevel::LOW);
  ScopedFace<SettingsFace> settingsFace{&settings};
  Deliver(SampleMapData());
  Manager().SetMustHasCapsules({"deco"});
  ASSERT_TRUE(StepUntilLoaded("deco"));
  frames.Step();
  EXPECT_FALSE(Manager().FindLoadedCapsule("deco")->EnableCapsuleDeco());
}

// field01's ground material belongs to the auto-blend ground family.
TEST_F(MirelCapsuleManagerTest, TheGroundMaterialsShaderFollowsTheGraphicsLevel) {
  // Starts at the lowest level, so the first shader seen must come from the stored setting and not
  // from a later level change.
  RecordingSettings settings;
  settings.graphicsLevel = static_cast<int>(GraphicsLevel::LOWEST);
  ScopedFace<SettingsFace> settingsFace{&settings};
  LoadFields();
  const MirelCapsuleIdentifier* ident = Manager().FindCapsuleDataByCUID("cap1").capsuleIdent.Get();
  ASSERT_NE(ident, nullptr);
  ASSERT_EQ(ident->capsuleChangeAbleShaderMaterials.size(), 1u);
  // Materials and family hashes are parallel lists: the hash at an index names the shader family
  // of the material at the same index.
  ASSERT_EQ(ident->capsuleChangeAbleShaderHashKey,
            (std::vector<std::int32_t>{LegacyStringHash::Get("MirelGround_autoBlend")}));
  // Held by reference through all the cases, since a level change swaps the shader inside the same
  // material object.
  const engine::Material& ground = *ident->capsuleChangeAbleShaderMaterials[0];
  // Loaded at the stored level.
  EXPECT_EQ(ground.shader()->name(), "Shader/Background/MirelGround_autoBlend_low.nodeshader");
  // ULTRA and MAX share one shader, as levels above HIGH fall into one band. LOW comes last, so
  // the switch is also checked going down.
  const std::pair<GraphicsLevel, const char*> cases[] = {
      {GraphicsLevel::MIDDLE, "Shader/Background/MirelGround_autoBlend_medium.nodeshader"},
      {GraphicsLevel::HIGH, "Shader/Background/MirelGround_autoBlend.nodeshader"},
      {GraphicsLevel::ULTRA, "Shader/Background/MirelGround_autoBlend_ultra.nodeshader"},
      {GraphicsLevel::MAX, "Shader/Background/MirelGround_autoBlend_ultra.nodeshader"},
      {GraphicsLevel::LOW, "Shader/Background/MirelGround_autoBlend_low.nodeshader"},
  };
  for (const auto& [level, shader] : cases) {
    Manager().OnCheckGraphicsLevel(level);
    EXPECT_EQ(ground.shader()->name(), shader) << static_cast<int>(level);
  }
}

// One unknown family must not spoil the rest: its material keeps the shader it has, the miss is
// logged, and the listed ground material still changes.
TEST_F(MirelCapsuleManagerTest, AShaderFamilyNotListedKeepsTheMaterialsShader) {
  engine::testing::LogCapture log;
  LoadFields();
  MirelCapsuleIdentifier* ident = Manager().FindCapsuleDataByCUID("cap1").capsuleIdent.Get();
  ASSERT_NE(ident, nullptr);
  auto odd = std::make_shared<engine::Material>(engine::Shader::Find("Shader/Odd/Rock"), "rock");
  // Both lists have to grow together, or the hash would no longer line up with its material.
  ident->capsuleChangeAbleShaderMaterials.push_back(odd);
  ident->capsuleChangeAbleShaderHashKey.push_back(LegacyStringHash::Get("Rock Family"));
  Manager().OnCheckGraphicsLevel(GraphicsLevel::ULTRA);
  EXPECT_EQ(odd->shader()->name(), "Shader/Odd/Rock");
  EXPECT_TRUE(log.Contains("MirelCapsuleMaterials.GetShader - not found shader name : Shader/Odd/Rock"));
  EXPECT_EQ(ident->capsuleChangeAbleShaderMaterials[0]->shader()->name(),
            "Shader/Background/MirelGround_autoBlend_ultra.nodeshader");
}

// The scene's portal markers: the sample field carries one at its first
// portal; an entry that does not parse is left out and logged.
TEST_F(MirelCapsuleManagerTest, ACapsuleTemplatePlacesItsPortalMarkersWithTheirEffects) {
  // The first half looks at a marker placed by a real load; the second calls the builder directly
  // with handwritten properties to reach the parsing cases.
  Deliver(SampleMapData());
  Manager().SetMustHasCapsules({"cap1", "cap2", "deco"});
  ASSERT_TRUE(StepUntilLoaded("cap1"));
  MirelCapsule* cap1 = Manager().FindLoadedCapsule("cap1");
  ASSERT_NE(cap1, nullptr);
  engine::Transform* found = cap1->transform()->Find("portal_marker");
  ASSERT_NE(found, nullptr);
  MirelPortal* marker = found->GetComponent<MirelPortal>();
  ASSERT_NE(marker, nullptr);
  EXPECT_EQ(marker->portalIndex, PORTAL01_1);
  EXPECT_EQ(marker->capsuleUid, "cap1");
  EXPECT_EQ(marker->linkCapsuleUid, "cap2");
  EXPECT_EQ(found->localPosition(), engine::Vector3(18, 0, 10));
  ASSERT_NE(marker->portalEffect.Get(), nullptr) << "taken at start";
  EXPECT_EQ(marker->portalEffect->transform()->parent(), found);

  engine::testing::LogCapture log;
  engine::SceneObject* root = engine::SceneObject::Create("markers");
  const engine::TemplateRegistry::Builder build =
      engine::TemplateRegistry::Find(std::string(CapsuleTemplates::kCapsuleBuilder));
  ASSERT_TRUE(build);
  // Entries are separated by semicolons and hold a portal index, the own capsule, the linked
  // capsule and a position: the first is index 2 from capA to capB at (1, 2, 3). The broken entry
  // sits in the middle to show that parsing goes on after it.
  build(*root, {{"portalMarkers", "2 capA capB 1 2 3; broken; 3 capA capC 4 5 6"}});
  std::vector<std::string> links;
  for (int i = 0; i < root->transform()->childCount(); ++i) {
    // Children without a portal component are passed over, so the list holds the markers' links in
    // child order.
    if (MirelPortal* p = root->transform()->GetChild(i)->GetComponent<MirelPortal>()) links.push_back(p->linkCapsuleUid);
  }
  EXPECT_EQ(links, (std::vector<std::string>{"capB", "capC"}));
  // The two spaces are intended: one ends the message text, the other is the blank after the
  // semicolon, which the entry keeps.
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "portal marker that does not parse:  broken"), 1);
  engine::Object::Destroy(root);
}

// The scene's sound areas: the sample field carries one; each entry asks
// the platform for its trigger under the capsule, with its event, box and
// fade; an entry that does not parse is left out and logged.
TEST_F(MirelCapsuleManagerTest, ACapsuleTemplatePlacesItsSoundAreas) {
  // The platform must be replaced before the load, as the areas are requested while the capsule is
  // being built.
  RecordingPlatform platform;
  ScopedFace<PlatformFace> platformFace(&platform);
  Deliver(SampleMapData());
  Manager().SetMustHasCapsules({"cap1", "cap2", "deco"});
  ASSERT_TRUE(StepUntilLoaded("cap1"));
  MirelCapsule* cap1 = Manager().FindLoadedCapsule("cap1");
  ASSERT_NE(cap1, nullptr);
  // The text stops after the event name, so the sample area's box and fade are left open here; the
  // handwritten entries below pin them.
  EXPECT_EQ(platform.Count("CreateSoundArea(event:/ambience2d/forest,"), 1) << testing::PrintToString(platform.calls);
  ASSERT_NE(cap1->transform()->Find("sound_area"), nullptr) << "placed under the capsule";

  // Forgets the calls made by the load, so the exact comparison below sees only those of the
  // builder run.
  platform.calls.clear();
  engine::testing::LogCapture log;
  engine::SceneObject* root = engine::SceneObject::Create("areas");
  const engine::TemplateRegistry::Builder build =
      engine::TemplateRegistry::Find(std::string(CapsuleTemplates::kCapsuleBuilder));
  ASSERT_TRUE(build);
  // An entry is an event, six box numbers and a fade flag, where 1 becomes true and 0 false. The
  // middle entry ends after two numbers and must yield neither a call nor a child object.
  build(*root, {{"areaSounds", "event:/a 1 2 3 4 5 6 1; event:/b 1 2; event:/c 0 0 0 2 2 2 0"}});
  EXPECT_EQ(platform.calls, (std::vector<std::string>{"CreateSoundArea(event:/a,1,2,3,4,5,6,true)",
                                                      "CreateSoundArea(event:/c,0,0,0,2,2,2,false)"}));
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "sound area that does not parse:  event:/b 1 2"), 1);
  int areas = 0;
  for (int i = 0; i < root->transform()->childCount(); ++i) areas += root->transform()->GetChild(i)->sceneObject()->name() == "sound_area";
  EXPECT_EQ(areas, 2);
  engine::Object::Destroy(root);
}

}  // namespace
}  // namespace world_test
