// Actors on the sample world: its capsule manager with cap1 and cap2
// loaded, the world's own face and the actors' face with their states.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "actor/MirelActorManager.h"
#include "actor/MirelActorSpawnManager.h"
#include "actor/MirelActors.h"
#include "actor/MirelControlActor.h"
#include "actor/state/MirelActorStates.h"
#include "actor/testing/ActorTestFixture.h"
#include "actor/testing/AnimatorClips.h"
#include "core/MirelClock.h"
#include "core/play/MirelPlayScene.h"
#include "data/rows/SkillRows.h"
#include "data/strings/GameDataCache.h"
#include "engine/core/Time.h"
#include "net/session/MirelEnterPacketContext.h"
#include "net/connector/records/shared_character.pb.h"
#include "services/testing/RecordingActorPresentation.h"
#include "services/testing/RecordingClientCore.h"
#include "services/testing/RecordingContentRows.h"
#include "services/testing/RecordingInputCamera.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "world/WorldServices.h"
#include "world/capsule/MirelEntryCapsule.h"
#include "world/testing/WorldTestBed.h"

namespace {

using actortest::kMonsterKey;
using actortest::kMonsterType;
using actortest::kPlayerKey;
using actortest::kPlayerType;
using actortest::PcRecord;

// Starts each test with the fields loaded and the local player, id 1, spawned at (5, 0, 5). Tables
// and faces come first because loading and spawning read from them, and TearDown takes the actors
// away before the states and faces they use.
class ActorSampleWorldTest : public world_test::WorldTestBed {
 protected:
  void SetUp() override {
    WorldTestBed::SetUp();
    tables_
        .Add("GameActorData", R"([
          {"key": 10001, "klass": "humanM", "run": 500, "bodySize": 100, "model": "Characters/Players00/pc_{0}_0000/body",
           "battleSight": 1500, "actionSight": 300},
          {"key": 20001, "klass": "monster", "run": 300, "bodySize": 200, "model": "Monster/wolf"}])")
        .Add("GameNpcType", R"([
          {"key": 0, "stringKey": "player", "npcTypeGroup": 16, "selectOn": true, "isLoadModelPC": true},
          {"key": 1, "stringKey": "monster", "npcTypeGroup": 12, "selectOn": true, "cullEnable": false}])")
        .Open();
    services.core.playScene = true;
    services.inputCamera.gameCamera = engine::Vector3();
    // A static flag that would leak into later tests, so TearDown sets it back to false.
    MirelPlayScene::IsNetworkMode = true;
    worldServices_.emplace();
    FaceSlot<WorldFace>::Provide(&*worldServices_);
    FaceSlot<ActorsFace>::Provide(&actors_);
    FaceSlot<SkillRowsFace>::Provide(&skillRows_);
    FaceSlot<ContentRowsFace>::Provide(&contentRows_);
    states_.emplace();
    // The name matches the model path of row 20001. The long jump's clips add up to 0.3 + 0.5 +
    // 0.4 + 0.5 + 0.3 = 2.0 seconds, the short jump's to 1.0.
    actortest::AddClips("Monster/wolf", {{"idle01", 2.0f},
                              {"jumpshort_start", 0.2f},
                              {"jumpshort_loop", 0.5f},
                              {"jumpshort_end", 0.3f},
                              {"jumplong_start", 0.3f},
                              {"jumplong_startloop", 0.5f},
                              {"jumplong_transition", 0.4f},
                              {"jumplong_endloop", 0.5f},
                              {"jumplong_end", 0.3f}});
    LoadFields();
    // Set ahead of the spawn, whose own arguments name no capsule.
    MirelEnterPacketContext::getDefault()->SetcurrentLoadCapsuleGUID("cap1");
    const KVNF::PC pc = PcRecord(1, kPlayerKey, kPlayerType);
    // The control actor has to exist under the record's key and id before it is spawned from the
    // same record.
    MirelActorManager::CreateControlActor(pc.key(), pc.type(), pc.name(), pc.id(), pc.guid());
    MirelActorSpawnManager::SpawnControlActor(pc, {5, 0, 5}, engine::Vector3(), 0.0f, 5.0f, nullptr);
    Step(3);
  }

  void TearDown() override {
    // The actors go first, while their states, tables and faces are still there.
    MirelActorManager::Clear(true);
    states_.reset();
    MirelPlayScene::IsNetworkMode = false;
    GameDataCache::ReleaseDefault();
    FaceSlot<SkillRowsFace>::Provide(nullptr);
    FaceSlot<ContentRowsFace>::Provide(nullptr);
    WorldTestBed::TearDown();
    // Outlives the base TearDown, because this method does not clear the WorldFace slot that
    // points at it.
    worldServices_.reset();
  }

  // Frames of the main scene's actor update.
  void Step(int count = 1) {
    for (int i = 0; i < count; ++i) {
      // The order matters: the frame moves engine time on, the clock copies it, and the actors
      // then update with the time and delta of that same frame.
      frames.Step();
      MirelClock::SetRealtimeSinceStartup(static_cast<float>(engine::Time::realtimeSinceStartup()));
      MirelActorManager::UpdateActorManage(static_cast<float>(frames.frameDelta()));
    }
  }

  tablebuilder::FixtureTables tables_;
  std::optional<WorldServices> worldServices_;
  MirelActors actors_;
  SkillRows skillRows_;
  RecordingContentRows contentRows_;
  std::optional<MirelActorStates> states_;
};

// Another player's portal jump into cap2 ends with the actor shown again
// where it lands, with the portal effect and the arrival sound there.
TEST_F(ActorSampleWorldTest, AJumpIntoAnotherCapsuleEndsShownWithThePortalEffectAndSound) {
  MirelActor* other = MirelActorSpawnManager::SpawnActor(PcRecord(5, kMonsterKey, kMonsterType), {16, 0, 10},
                                                         engine::Vector3(), 0.0f, 0.0f, "cap1", "", 0, -1, 0);
  ASSERT_NE(other, nullptr);
  // Finishes the queued model load now, so that the jump starts with a loaded base model, as
  // asserted below.
  other->RunPendingModelLoad();
  Step(3);
  ASSERT_TRUE(other->Model().IsLoadedBaseModel());
  ASSERT_TRUE(other->Context().IsValidationMoveCtrl);
  // Hidden under the CLIENT flag, the one the wait below watches. Without this the wait would be
  // met before the jump had ended.
  other->SetEnable(false, ModelEnableType::CLIENT);  // gone through the portal
  // Cleared just before the jump, so the counts at the end hold only what the jump played.
  services.ClearLog();
  ASSERT_TRUE(other->DoJumpPortal(WorldFace::Get().GetPortalIdent("cap2", 1), engine::Vector3(), nullptr));
  // StepUntil advances the frames itself, so the condition repeats the rest of Step: clock first,
  // then actors. The limit of 600 makes a jump that never ends fail instead of hang.
  ASSERT_TRUE(frames.StepUntil(
      [&] {
        MirelClock::SetRealtimeSinceStartup(static_cast<float>(engine::Time::realtimeSinceStartup()));
        MirelActorManager::UpdateActorManage(static_cast<float>(frames.frameDelta()));
        return other->IsEnable(ModelEnableType::CLIENT);
      },
      600));
  ASSERT_NE(other->Context().InCapsule(), nullptr);
  EXPECT_EQ(other->Context().InCapsule()->cuid, "cap2");
  // It stands on cap2's portal 1, at (100, 0, 0) + (2, 1, 5).
  EXPECT_NEAR(engine::Vector3::Distance(other->Position(), engine::Vector3(102, 1, 5)), 0.0f, 0.1f);
  EXPECT_TRUE(services.Has("Play3dShot(event:/se3d/effect/portal_in,102,1,5,1,20)"));
  // Once as the jump lands, once as the flight completes into the capsule.
  EXPECT_EQ(services.Count("Play3dShot(event:/se3d/effect/portal_in"), 2u);
  EXPECT_EQ(services.Count("PlayAsync(FX/env00/env_portalevent/portal_moving_nodirection.template,102,1,5,1.5)"), 2u);
}

// The local player placed after a teleport that landed in a capsule it had
// to load plays its arrival; the player placed by a plain entry does not.
TEST_F(ActorSampleWorldTest, ThePlayerPlacedAfterATeleportLandingArrives) {
  MirelControlActor* self = MirelControlActor::Get();
  ASSERT_NE(self, nullptr);
  // The plain entry is the player SetUp placed, which must not be in the arrival state.
  EXPECT_NE(self->ActorStateMachine().CurrentKey(), MirelActorStateType::Teleport);
  // cap3 joins the map data at x = 300 but is not loaded, so the teleport has to load it. The
  // check below guards that premise.
  KVNF::sc_mapdata_list_res map = SampleMapData();
  AddCapsule(map, "cap3", "field02", 300, 0, 0);
  Deliver(map);
  ASSERT_FALSE(worldServices_->IsLoadedCapsule("cap3"));
  services.core.playSceneReady = true;
  worldServices_->SetMustHasCapsules({"cap1", "cap2", "cap3"});
  MirelEntryCapsuleParam p;
  p.capsuleID = "cap3";
  p.guid = "entry-cap3";
  p.type = MirelCapsuleEntryType::TelePort;
  worldServices_->Excute(std::move(p));
  // The player is placed only after the entry has reached its teleport stage; the spawn below is
  // then the landing.
  ASSERT_TRUE(frames.StepUntil([] { return MirelEntryCapsule::Instance()->IsPlayTeleport(); }, 3000));
  const KVNF::PC pc = PcRecord(1, kPlayerKey, kPlayerType);
  // x = 305 lies 5 units into cap3, whose origin is at 300.
  MirelActorSpawnManager::SpawnControlActor(pc, {305, 0, 5}, engine::Vector3(), 0.0f, 5.0f, nullptr);
  // Fetched again, as the spawn may have put another object in the control actor's place.
  self = MirelControlActor::Get();
  ASSERT_NE(self, nullptr);
  EXPECT_EQ(self->ActorStateMachine().CurrentKey(), MirelActorStateType::Teleport);
  EXPECT_FALSE(self->IsRender(ModelRenderType::SKILL)) << "hidden until the arrival shows it";
}

// A teleport out of the capsule stops the player's physics; a reconnect
// teleport keeps the parked summon, whose departure plays where it stands.
TEST_F(ActorSampleWorldTest, ATeleportSwitchesThePlayersPhysicsOffAndSendsOffTheParkedSummon) {
  MirelControlActor* self = MirelControlActor::Get();
  ASSERT_NE(self, nullptr);
  self->RunPendingModelLoad();
  Step(3);
  // Switched on first, so that finding it off later proves the teleport did it.
  self->SetEnablePhysics(true);  // walking in cap1
  MirelActor* summon = MirelActorSpawnManager::SpawnActor(PcRecord(7, kMonsterKey, kMonsterType), {12, 0, 8},
                                                          engine::Vector3(), 0.0f, 0.0f, "cap1", "", 0, -1, 0);
  ASSERT_NE(summon, nullptr);
  Step(2);
  // Removed as a summon, the actor is parked and not destroyed. Its id 7 in the temporary list
  // shows this, and the pointer is still used below for its position.
  MirelActorManager::RemoveActor(7, 0.0f, TemporaryActorType::Summon, 0);
  ASSERT_EQ(ActorsFace::Get().GetTempSummonActorArray(), std::vector<std::int64_t>{7});
  KVNF::sc_mapdata_list_res map = SampleMapData();
  AddCapsule(map, "cap3", "field02", 300, 0, 0);
  Deliver(map);
  services.core.playSceneReady = true;
  worldServices_->SetMustHasCapsules({"cap1", "cap2", "cap3"});
  services.ClearLog();

  MirelEntryCapsuleParam p;
  p.capsuleID = "cap3";
  p.guid = "entry-cap3";
  p.type = MirelCapsuleEntryType::TelePort;
  p.isReconnect = true;
  // Passed as a copy, since the same parameters are changed and used for the second teleport.
  worldServices_->Excute(p);
  Step(2);
  // An assert, because the next line indexes the second entry. The player's effect comes first,
  // the summon's second.
  ASSERT_EQ(services.presentation.effects.size(), 2u) << "the player's and the summon's";
  const ActorPresentationFace::EffectRequest& departure = services.presentation.effects[1];
  EXPECT_EQ(departure.effectPath, MirelEntryCapsule::kTeleportEffect);
  EXPECT_FALSE(departure.isCheckIgnoreMaxCnt);
  EXPECT_NEAR(engine::Vector3::Distance(departure.pos, summon->Position()), 0.0f, 0.01f);
  EXPECT_TRUE(self->EnablePhysics()) << "a reconnect keeps the player as it is";

  p.isReconnect = false;
  // The second entry gets its own guid, so it differs from the reconnect in more than the flag.
  p.guid = "entry-cap3-again";
  worldServices_->Excute(p);
  // Checked without a frame in between: the physics must be off when Excute returns.
  EXPECT_FALSE(self->EnablePhysics());
  EXPECT_TRUE(ActorsFace::Get().GetTempSummonActorArray().empty()) << "the other actors go, parked ones too";
}

// A figure placed by position stands in the capsule that holds that place.
TEST_F(ActorSampleWorldTest, ADummyPlacedByPositionTakesTheCapsuleThere) {
  // One place in each of the two loaded capsules and one in neither. cap2 starts at x = 100, so
  // (110, 1, 5) is 10 units into it.
  struct Case {
    engine::Vector3 at;
    const char* cuid;  // none: no capsule holds it
  };
  for (const Case& c : {Case{{110, 1, 5}, "cap2"}, Case{{5, 0, 5}, "cap1"}, Case{{60, 0, 60}, nullptr}}) {
    MirelDummyActor look;
    look.actorDataKey = kPlayerKey;
    look.position = c.at;
    const std::int64_t id = ActorsFace::Get().SpawnDummyActor(look);
    // Dummies are looked up through their own call with the id the spawn returned.
    MirelActor* dummy = MirelActorManager::GetDummyActor(id);
    ASSERT_NE(dummy, nullptr);
    const MirelActorContext::Capsule* capsule = dummy->Context().InCapsule();
    if (c.cuid) {
      ASSERT_NE(capsule, nullptr) << c.cuid;
      EXPECT_EQ(capsule->cuid, c.cuid);
      EXPECT_EQ(capsule->suid, "stage1");
    } else {
      // Outside every capsule the dummy is still created; it just has no capsule and is not marked
      // as having a valid one.
      EXPECT_EQ(capsule, nullptr);
      EXPECT_FALSE(dummy->Context().IsValidationCapsule);
    }
  }
}

}  // namespace
