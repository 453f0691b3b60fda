#include "actor/MirelActor.h"
#include "core/MirelHelper.h"

#include <gtest/gtest.h>

#include "actor/MirelActorSpawnContext.h"
#include "actor/MirelActorVisibleControl.h"
#include "data/rows/GameActorData.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "actor/MirelSkill.h"
#include "actor/MirelSummonActor.h"
#include "actor/testing/ActorTestFixture.h"
#include "net/connector/records/shared_character.pb.h"
#include "services/testing/RecordingAssets.h"
#include "services/testing/RecordingExchange.h"
#include "actor/MirelActorManager.h"
#include "actor/MirelActorSpawnManager.h"
#include "actor/MirelControlActor.h"
#include "actor/MirelActorTransform.h"
#include "ui/framework/UIScene.h"
#include "util/MirelTimerEvent.h"
#include "ui/framework/UISceneManager.h"
#include "net/connector/records/shared_items.pb.h"

namespace {

using namespace actortest;

class ActorUnitTest : public ActorTest {
 protected:
  RecordingAssets assetsDouble_;
  ScopedFace<AssetsFace> assetsDoubleFace{&assetsDouble_};
  // What a counting idle state heard.
  int enters = 0;
  float updated = 0.0f;

  // No full update for 17 frames, then one with the whole delta since the
  // last (0.7 s at 30 frames a second).
  void ExpectOneFullUpdatePerPointSeven() {
    updated = 0.0f;
    Frame(17);
    EXPECT_FLOAT_EQ(updated, 0.0f);
    Frame(5);
    EXPECT_NEAR(updated, 0.72f, 0.03f);
  }
};

// A state that counts what it hears.
class CountingState final : public MirelState {
 public:
  CountingState(int stateKey, int& enters, float& updated) : MirelState(stateKey), enters_(enters), updated_(updated) {}
  void EnterState() override { ++enters_; }
  void UpdateState(float dt) override { updated_ += dt; }

 private:
  int& enters_;
  float& updated_;
};

// Gives the actor a counting idle state as its only state and enters it.
void InstallCountingIdle(MirelActor& a, int& enters, float& updated) {
  std::vector<std::unique_ptr<MirelState>> states;
  states.push_back(std::make_unique<CountingState>(MirelActorStateType::Idle, enters, updated));
  a.ActorStateMachine().CreateState(std::move(states));
  a.DoIdle(IdleStatePlayType::None, false);
}

TEST_F(ActorUnitTest, TheControlActorLoadsAtOnceAndIsShown) {
  int partsLoaded = 0;
  const KVNF::PC pc = Record(1, kPlayerKey, kPlayerType);
  MirelControlActor* self = MirelActorManager::CreateControlActor(pc.key(), pc.type(), pc.name(), 1, pc.guid());
  ASSERT_NE(self, nullptr);
  MirelActorSpawnManager::SpawnControlActor(pc, {2, 0, 3}, {}, 90.0f, 5.0f, [&](const MirelActorSpawn&) { ++partsLoaded; });
  EXPECT_TRUE(self->Model().IsLoadedBaseModel());
  EXPECT_TRUE(self->IsFinishLoad());
  EXPECT_TRUE(self->MyPlayer());
  EXPECT_EQ(partsLoaded, 1);
  EXPECT_EQ(self->Position(), engine::Vector3(2, 0, 3));
  EXPECT_TRUE(self->Context().IsValidationCapsule);
  EXPECT_EQ(self->Model().ActiveState(), ModelVisibleState::VISIBLE_ACTIVE);
  EXPECT_FLOAT_EQ(self->BattleSight(), 10.0f);
  Frame();  // the start hook takes the row's sights
  EXPECT_FLOAT_EQ(self->BattleSight(), 15.0f);
}

// A pushed UI scene hears when the player's own actor is in.
class LoadedActorScene : public UIScene {
 public:
  void OnLoadedMyActor(MirelActor* actor) override { heard.push_back(actor); }
  std::vector<MirelActor*> heard;
};

TEST_F(ActorUnitTest, PushedUiScenesHearThatThePlayersActorLoaded) {
  UISceneManager::Instance()->Push<LoadedActorScene>();
  const KVNF::PC pc = Record(1, kPlayerKey, kPlayerType);
  MirelControlActor* self = MirelActorManager::CreateControlActor(pc.key(), pc.type(), pc.name(), 1, pc.guid());
  ASSERT_NE(self, nullptr);
  MirelActorSpawnManager::SpawnControlActor(pc, {2, 0, 3}, {}, 90.0f, 5.0f, nullptr);
  auto* scene = UISceneManager::Instance()->sceneObject()->GetComponent<LoadedActorScene>();
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(scene->heard, std::vector<MirelActor*>{self});
}

// Once the player's own model is in, the play camera drops its vignette and
// the cut scene the relay start queued plays.
TEST_F(ActorUnitTest, ThePlayersLoadedModelStartsTheQueuedRelayStartCutScene) {
  const KVNF::PC pc = Record(1, kPlayerKey, kPlayerType);
  ASSERT_NE(MirelActorManager::CreateControlActor(pc.key(), pc.type(), pc.name(), 1, pc.guid()), nullptr);
  EXPECT_FALSE(camera.Has("PlayRelayStartAfter"));
  MirelActorSpawnManager::SpawnControlActor(pc, {2, 0, 3}, {}, 90.0f, 5.0f, nullptr);
  EXPECT_EQ(camera.Count("ClearCameraManager"), 1);
  EXPECT_EQ(camera.Count("PlayRelayStartAfter"), 1);
}

TEST_F(ActorUnitTest, AnotherActorsModelWaitsForCullingOrTheNearPlayer) {
  SpawnSelf();
  MirelActor* far = SpawnOther(5, kMonsterKey, kMonsterType, {40, 0, 0});
  MirelActor* near = SpawnOther(6, kMonsterKey, kMonsterType, {20, 0, 0});
  ASSERT_TRUE(far && near);
  EXPECT_TRUE(far->Model().HasPendingLoad());
  Frame(3);
  EXPECT_FALSE(far->Model().IsLoadedBaseModel());
  EXPECT_TRUE(near->Model().IsLoadedBaseModel());  // within 25 of the player
  // Shown by culling, the far one loads (on the next frame: asynchronously).
  far->Context().SetCameraCulling(true);
  Frame(2);
  EXPECT_TRUE(far->Model().IsLoadedBaseModel());
  EXPECT_TRUE(far->IsRender(ModelRenderType::MODEL_CULL));
}

TEST_F(ActorUnitTest, BehindTheLoadingScreenModelsLoadAtOnce) {
  core.loadingScreenShowing = true;
  MirelActorSpawn spawn;
  spawn._isAsyncLoad = true;
  EXPECT_FALSE(spawn.isAsyncLoad());
  core.loadingScreenShowing = false;
  EXPECT_TRUE(spawn.isAsyncLoad());
}

TEST_F(ActorUnitTest, EveryEnableBitMustBeSetForTheModelToBeActive) {
  MirelControlActor* self = SpawnSelf();
  const int replays = self->Model().Replays();
  self->SetEnable(false, ModelEnableType::CUTSCENE);
  EXPECT_EQ(self->Model().ActiveState(), ModelVisibleState::VISIBLE_DEACTIVE);
  EXPECT_FALSE(self->ActorTransform()->enable);
  self->SetEnable(true, ModelEnableType::CUTSCENE);
  EXPECT_EQ(self->Model().ActiveState(), ModelVisibleState::VISIBLE_ACTIVE);
  EXPECT_TRUE(self->ActorTransform()->enable);
  EXPECT_EQ(self->Model().Replays(), replays + 1);
}

// The model object follows the enable bits, and a model that arrives while
// the actor is disabled is switched off at the next update.
TEST_F(ActorUnitTest, TheModelObjectIsActiveOnlyWhileEveryEnableBitIsSet) {
  MirelControlActor* self = SpawnSelf();
  self->SetEnable(false, ModelEnableType::CUTSCENE);
  engine::SceneObject* model = engine::SceneObject::Create("model");
  fieldPresentation.modelObject = model;
  Frame();
  EXPECT_FALSE(model->activeSelf()) << "a model arriving while hidden";
  self->SetEnable(true, ModelEnableType::CUTSCENE);
  EXPECT_TRUE(model->activeSelf());
  self->SetEnable(false, ModelEnableType::CLIENT);
  EXPECT_FALSE(model->activeSelf());
  fieldPresentation.modelObject = nullptr;
  engine::Object::DestroyImmediate(model);
}

// Near the camera an actor draws on the near character layer, far from it
// on the far one, and its model's renderers move with it.
TEST_F(ActorUnitTest, AnActorsLayerFollowsTheCameraDistanceWithItsRenderers) {
  SpawnSelf();
  MirelActor* a = SpawnOther(5, kMonsterKey, kMonsterType, {0, 0, 0});
  MirelHelper::CharacterLayer = 8;
  MirelHelper::CharacterTLayer = 9;
  MirelHelper::EnemyTargetOutLineLayer = 11;
  a->Model().SetPartsStatus(LoadStatus::Loaded);
  a->sceneObject()->SetLayer(8);
  a->UpdateCheckChangeLayer({40, 0, 0});
  EXPECT_EQ(a->sceneObject()->layer(), 9);
  EXPECT_EQ(fieldPresentation.Count("SetLayerRendererObject(9,8,11"), 1);
  a->UpdateCheckChangeLayer({40, 0, 0});  // no change, nothing moves
  EXPECT_EQ(fieldPresentation.Count("SetLayerRendererObject"), 1);
  a->UpdateCheckChangeLayer({5, 0, 0});
  EXPECT_EQ(a->sceneObject()->layer(), 8);
  EXPECT_EQ(fieldPresentation.Count("SetLayerRendererObject(8,9,11"), 1);
  MirelHelper::CharacterLayer = MirelHelper::CharacterTLayer = MirelHelper::EnemyTargetOutLineLayer = 0;
}

TEST_F(ActorUnitTest, RenderChangesBeforeTheModelAreKeptForItsArrival) {
  SpawnSelf();
  MirelActor* a = SpawnOther(5, kMonsterKey, kMonsterType, {40, 0, 0});
  a->SetRender(false, ModelRenderType::SKILL);
  EXPECT_EQ(a->Model().RenderState(), ModelVisibleState::VISIBLE_NONE_ACTIVE);
  a->RunPendingModelLoad();
  Frame();
  EXPECT_EQ(a->Model().RenderState(), ModelVisibleState::VISIBLE_DEACTIVE);
}

TEST_F(ActorUnitTest, ACulledActorRunsItsFullUpdateEveryPointSevenSeconds) {
  SpawnSelf();
  MirelActor* a = SpawnOther(5, kMonsterKey, kMonsterType, {40, 0, 0});
  InstallCountingIdle(*a, enters, updated);
  EXPECT_EQ(enters, 1);
  Frame(2);  // the first culling pass hides it
  ASSERT_FALSE(a->IsRender(ModelRenderType::MODEL_CULL));
  ExpectOneFullUpdatePerPointSeven();
}

TEST_F(ActorUnitTest, StateQueriesAndTargets) {
  MirelControlActor* self = SpawnSelf({0, 0, 0});
  MirelActor* a = SpawnOther(5, kMonsterKey, kMonsterType, {10, 0, 0});
  a->PlayerData().SetServerActorState(ServerActorState::Spawning);
  EXPECT_TRUE(a->IsDeadOrGrrogy());
  a->RunPendingModelLoad();
  Frame();
  a->PlayerData().SetBodyRadius(5.0f);
  EXPECT_TRUE(self->IsInBattleSight(*a));  // 10 = battle sight 5... plus the body radius
  self->SetTarget(nullptr);
  self->SetTarget(self);
  EXPECT_EQ(self->GetTargetAID(), -1);
  self->SetTarget(a);
  EXPECT_EQ(self->GetTargetAID(), 5);
  self->UnTarget();
  EXPECT_EQ(self->Context().PrevTarget(), a);
  EXPECT_FALSE(self->Context().IsTarget);
  MirelActor* owner = nullptr;
  a->SetOwner_instanceId(0);
  EXPECT_FALSE(a->TryGetOwnerActor(owner));
}

TEST_F(ActorUnitTest, APooledActorKeepsNothingOfItsLastLife) {
  SpawnSelf();
  MirelActor* a = SpawnOther(5, kMonsterKey, kMonsterType, {3, 0, 0});
  a->SetEnable(false, ModelEnableType::CLIENT);
  a->SetCurrentSkill(std::make_shared<MirelSkill>());
  MirelActorManager::RemoveActor(5, 0.0f, TemporaryActorType::None, 0);
  EXPECT_EQ(a->CurSkillState(), nullptr);
  EXPECT_EQ(a->ActorTypeValue(), ActorType::NONE);
  EXPECT_TRUE(a->IsEnable(ModelEnableType::ALL));
  EXPECT_EQ(a->ActorData(), nullptr);
  EXPECT_EQ(a->Position(), engine::Vector3());
  EXPECT_FALSE(a->Model().IsLoadedBaseModel());
  // Taken again, it serves a new id.
  MirelActor* b = SpawnOther(6, kMonsterKey, kMonsterType, {1, 0, 0});
  EXPECT_EQ(b, a);
  EXPECT_EQ(b->Position(), engine::Vector3(1, 0, 0));
}

TEST_F(ActorUnitTest, APooledActorLosesWhatHungUnderItButKeepsItsNamePlate) {
  SpawnSelf();
  MirelActor* a = SpawnOther(5, kMonsterKey, kMonsterType, {3, 0, 0});
  engine::Ref<engine::SceneObject> leftEffect(engine::SceneObject::Create("fx_left", a->transform()));
  engine::Ref<engine::SceneObject> plate(engine::SceneObject::Create(MirelActor::kHeadInfoObjectName, a->transform()));
  MirelActorManager::RemoveActor(5, 0.0f, TemporaryActorType::None, 0);
  Frame();
  EXPECT_FALSE(leftEffect) << "a reused actor carries nothing of its last life";
  ASSERT_TRUE(plate);
  EXPECT_EQ(plate->transform()->parent(), a->transform());
}

// Restarting or closing, a destroyed actor only stops its routines and the
// timers; otherwise its destroy listener hears of it and the timers run on.
TEST_F(ActorUnitTest, AnActorDestroyedWhileTheAppRestartsOrClosesOnlyStopsTheTimers) {
  struct Row {
    const char* name;
    void (*set)(bool);
    bool told;
    int timersLeft;
  };
  const Row rows[] = {{"restart", &MirelHelper::SetIsRestartApp, false, 0},
                      {"closing", &MirelHelper::SetIsClosingApp, false, 0},
                      {"in play", nullptr, true, 1}};
  std::int64_t id = 5;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    MirelTimerEvent::Clear();
    MirelActor* a = SpawnOther(id, kMonsterKey, kMonsterType, {3, 0, 0});
    bool told = false;
    a->onDestroyActor = [&told](MirelActor&) { told = true; };
    MirelTimerEvent::PlayOneShot(0.0f, 10.0f, nullptr, nullptr);
    if (row.set) row.set(true);
    engine::Object::DestroyImmediate(a->sceneObject());
    if (row.set) row.set(false);
    EXPECT_EQ(told, row.told);
    EXPECT_EQ(MirelTimerEvent::Count(), row.timersLeft);
    EXPECT_EQ(MirelActorManager::GetActor(id), nullptr) << "the registry forgets it on either path";
    ++id;
  }
  MirelTimerEvent::Clear();
}

// The player's death or fall drops the skill it reserved once it has used
// a skill, also while it stands idle; before any skill there is none.
TEST_F(ActorUnitTest, ThePlayersDeathDropsTheReservedSkillOnceItHasUsedOne) {
  MirelControlActor* self = SpawnSelf();
  self->DoDead(MirelActor::DeadStateType::Normal, true);
  EXPECT_EQ(fieldCombat.Count("ResetSkillSlotReserveStatus"), 0);
  self->SetCurrentSkill(std::make_shared<MirelSkill>());
  for (const bool groggy : {false, true}) {
    SCOPED_TRACE(groggy);
    fieldCombat.calls.clear();
    self->DoIdle(IdleStatePlayType::FORCE_IDLE, false);
    if (groggy) {
      self->DoGroggy(false);
    } else {
      self->DoDead(MirelActor::DeadStateType::Normal, true);
    }
    EXPECT_EQ(fieldCombat.Count("ResetSkillSlotReserveStatus"), 1);
  }
}

TEST_F(ActorUnitTest, ASpawnWithoutAnEntranceIsShownAndADefaultEntranceWaitsForItsDelay) {
  SpawnSelf();
  KVNF::PC pc = Record(5, kMonsterKey, kMonsterType);
  pc.mutable_spawn_state()->set_animation("default");
  pc.mutable_spawn_state()->set_start_delay(800);
  MirelActor* a =
      MirelActorSpawnManager::SpawnActor(pc, {3, 0, 0}, {}, 0.0f, 0.0f, kCapsule, "", 0, -1, 0);
  ASSERT_NE(a, nullptr);
  Frame(3);  // near the player: loaded, the entrance hides it first
  ASSERT_TRUE(a->Model().IsLoadedBaseModel());
  EXPECT_TRUE(a->IsSpawning());
  EXPECT_FALSE(a->IsEnable(ModelEnableType::CLIENT));
  Frame(30);
  EXPECT_TRUE(a->IsEnable(ModelEnableType::CLIENT));
  Frame(20);
  EXPECT_FALSE(a->IsSpawning());
}

// A spawn state with a start point and no entrance animation still holds
// the new actor at its spawn position, on the navigation mesh and with the
// state's facing, for the hold's life.
TEST_F(ActorUnitTest, AStartPointWithoutAnEntranceHoldsTheActorOnTheGroundAtItsSpawnPosition) {
  world.navMeshHeights[kCapsule] = 2.0f;
  SpawnSelf();
  KVNF::PC pc = Record(5, kMonsterKey, kMonsterType);
  pc.mutable_spawn_state()->set_animation("none");
  pc.mutable_spawn_state()->set_duration(1100);  // the hold starts at once
  pc.mutable_spawn_state()->mutable_start_pos()->set_degree(90.0f);
  MirelActor* a = MirelActorSpawnManager::SpawnActor(pc, {3, 0, 0}, {}, 0.0f, 0.0f, kCapsule, "", 0, -1, 0);
  ASSERT_NE(a, nullptr);
  Frame(3);
  ASSERT_TRUE(a->Model().IsLoadedBaseModel());
  Frame();
  EXPECT_EQ(a->Position(), engine::Vector3(3, 2, 0));
  EXPECT_NEAR(a->transform()->eulerAngles().y, 90.0f, 0.01f);
}

// The ground ranges of server area effects go with an actor that dies,
// falls asleep or leaves the field.
TEST_F(ActorUnitTest, AnActorThatDiesSleepsOrLeavesTakesItsGroundRangesAlong) {
  SpawnSelf();
  MirelActor* a = SpawnOther(5, kMonsterKey, kMonsterType, {3, 0, 0});
  const struct {
    int state;
    bool hides;
  } cases[] = {{ServerActorState::Idle, false}, {ServerActorState::Dead, true}, {ServerActorState::Sleep, true}};
  for (const auto& c : cases) {
    core.calls.clear();
    a->PlayerData().SetServerActorState(c.state);
    a->OnSetServerActorState(false);
    EXPECT_EQ(core.Has("HideAreaEffect(5)"), c.hides) << c.state;
  }
  core.calls.clear();
  MirelActorManager::RemoveActor(5, 0.0f, TemporaryActorType::None, 0);
  EXPECT_TRUE(core.Has("HideAreaEffect(5)"));
}

// The name plate's external show flag during an entrance: kept off for a
// spawn state, then following whether the entrance shows the actor, and on
// once a default or summon spawn is over.
TEST_F(ActorUnitTest, TheNamePlateMayShowExactlyWhileTheEntranceShowsTheActor) {
  struct Case {
    const char* animation;  // nullptr: no spawn state
    std::vector<std::string> atEntrance;
    int framesToEnd;
    bool onAtEnd;
  };
  const Case cases[] = {
      {nullptr, {"SetIsExternalShowControl(5,true)"}, 0, true},
      {"default", {"SetIsExternalShowControl(5,false)", "SetIsExternalShowControl(5,true)"}, 60, true},
      {"summon_default", {"SetIsExternalShowControl(5,false)", "SetIsExternalShowControl(5,true)"}, 200, true},
      {"spawn_rise", {"SetIsExternalShowControl(5,false)", "SetIsExternalShowControl(5,false)"}, 0, false},
  };
  SpawnSelf();
  for (const Case& c : cases) {
    fieldPresentation.calls.clear();
    KVNF::PC pc = Record(5, kMonsterKey, kMonsterType);
    if (c.animation) pc.mutable_spawn_state()->set_animation(c.animation);
    MirelActor* a = MirelActorSpawnManager::SpawnActor(pc, {3, 0, 0}, {}, 0.0f, 0.0f, kCapsule, "", 0, -1, 0);
    ASSERT_NE(a, nullptr);
    Frame(3);
    ASSERT_TRUE(a->Model().IsLoadedBaseModel()) << (c.animation ? c.animation : "none");
    std::vector<std::string> shown;
    for (const std::string& call : fieldPresentation.calls) {
      if (call.starts_with("SetIsExternalShowControl")) shown.push_back(call);
    }
    EXPECT_EQ(shown, c.atEntrance) << (c.animation ? c.animation : "none");
    fieldPresentation.calls.clear();
    Frame(c.framesToEnd);
    EXPECT_EQ(fieldPresentation.Has("SetIsExternalShowControl(5,true)"), c.onAtEnd && c.framesToEnd > 0)
        << (c.animation ? c.animation : "none");
    MirelActorManager::RemoveActor(5, 0.0f, TemporaryActorType::None, 0);
    Frame();
  }
}

TEST_F(ActorUnitTest, MonsterVariationsAndStoneSkinsChooseTheModel) {
  SpawnSelf();
  KVNF::PC plain = Record(5, kMonsterKey, kMonsterType);
  MirelActorSpawn spawn;
  spawn.pc = std::make_shared<KVNF::PC>(plain);
  spawn.actor = MirelActorManager::Create(kMonsterKey, kMonsterType, "", 5, 0, "");
  spawn.SetLoadModelTemplate();
  EXPECT_EQ(spawn.modelPath, "Monster/wolf");
  int varied = 0;
  for (int seed = 1; seed <= 20; ++seed) {
    KVNF::PC pc = plain;
    pc.set_random_id(seed);
    spawn.pc = std::make_shared<KVNF::PC>(pc);
    spawn.SetLoadModelTemplate();
    const std::string again = spawn.modelPath;
    spawn.SetLoadModelTemplate();
    EXPECT_EQ(spawn.modelPath, again);  // the same seed gives the same model
    if (again != "Monster/wolf") ++varied;
  }
  EXPECT_GT(varied, 0);
}

// A summon stone wears the monster model of its skins; of two, the last.
class StoneSkinTest : public ActorUnitTest {
 protected:
  void AddTables(tablebuilder::FixtureTables& t) override {
    t.Add("GameItemData", R"([
        {"Key": 701, "itemtype": "sm_skin", "model_mon": "Monster/stone_moss"},
        {"Key": 702, "itemtype": "sm_skin", "model_mon": "Monster/stone_ice"},
        {"Key": 703, "itemtype": "weapon", "model_mon": "Monster/not_a_skin"}])");
  }
};

TEST_F(StoneSkinTest, AStoneWearsItsLastSkinsModelAndWithoutOneItsOwn) {
  SpawnSelf();
  MirelActorSpawn spawn;
  spawn.actor = MirelActorManager::Create(kStoneKey, kStoneType, "", 50, 1, "");
  ASSERT_NE(spawn.actor, nullptr);
  struct Case {
    std::vector<int> worn;
    const char* model;
  };
  const std::vector<Case> cases = {{{}, "Monster/stone"},
                                   {{703}, "Monster/stone"},
                                   {{701}, "Monster/stone_moss"},
                                   {{701, 702}, "Monster/stone_ice"},
                                   {{702, 703, 701}, "Monster/stone_moss"}};
  for (const Case& c : cases) {
    KVNF::PC pc = Record(50, kStoneKey, kStoneType);
    for (int key : c.worn) pc.add_equipped()->set_key(key);
    spawn.pc = std::make_shared<KVNF::PC>(pc);
    spawn.SetLoadModelTemplate();
    EXPECT_EQ(spawn.modelPath, c.model) << c.worn.size();
  }
}

// A summon stone of the local player joins the party list's summoned
// members when it spawns while a party is formed (the list itself leaves
// one listed already as it is); another's stone, or one without a party,
// does not.
TEST_F(ActorUnitTest, TheLocalPlayersSummonStoneJoinsThePartyListWhenItSpawns) {
  MirelControlActor* self = SpawnSelf();
  fieldGuildsParties.hasPartyManager = true;
  SpawnOther(50, kStoneKey, kStoneType, {2, 0, 0}, self->InstanceID());
  SpawnOther(51, kStoneKey, kStoneType, {2, 0, 0}, self->InstanceID() + 100);
  fieldHud.partySummons = {52};
  SpawnOther(52, kStoneKey, kStoneType, {2, 0, 0}, self->InstanceID());
  fieldHud.partySummons.clear();
  SpawnOther(53, kMonsterKey, kMonsterType, {2, 0, 0}, self->InstanceID());
  fieldGuildsParties.hasPartyManager = false;
  SpawnOther(54, kStoneKey, kStoneType, {2, 0, 0}, self->InstanceID());
  std::vector<std::string> added;
  for (const std::string& call : fieldHud.calls) {
    if (call.starts_with("AddPartySummonItem")) added.push_back(call);
  }
  EXPECT_EQ(added, (std::vector<std::string>{"AddPartySummonItem(50)", "AddPartySummonItem(52)"}));
}

// While the maze HUD is open it learns of each other actor as it loads,
// by whatever message the actor came; the local player is not listed.
TEST_F(ActorUnitTest, TheOpenMazeHudLearnsOfEachOtherActorAsItLoads) {
  fieldDungeons.isInstantMazeHudOpen = true;
  SpawnSelf();
  SpawnOther(60, kMonsterKey, kMonsterType, {2, 0, 0});
  fieldDungeons.isInstantMazeHudOpen = false;
  SpawnOther(61, kMonsterKey, kMonsterType, {3, 0, 0});
  std::vector<std::string> told;
  for (const std::string& call : fieldDungeons.calls) {
    if (call.starts_with("NotifyInstantMazeActor")) told.push_back(call);
  }
  EXPECT_EQ(told, std::vector<std::string>{"NotifyInstantMazeActor(60)"});
}

TEST_F(ActorUnitTest, TheSummonCircleTakesTheLatestType) {
  SpawnSelf();
  auto* stone = dynamic_cast<MirelSummonActor*>(MirelActorManager::Create(kStoneKey, kStoneType, "", 50, 1, ""));
  ASSERT_NE(stone, nullptr);
  stone->SetBottomCircle(false, false, false);
  EXPECT_EQ(stone->CircleLoadStatus(), MirelSummonActor::kNotLoaded);
  stone->SetBottomCircle(true, true, true);
  EXPECT_EQ(stone->CircleType(), MirelSummonActor::TYPE_CIRCLE_ALLY);
  stone->SetBottomCircle(true, true, false);
  EXPECT_EQ(stone->CircleType(), MirelSummonActor::TYPE_CIRCLE_ENEMY);
  stone->SetBottomCircle(true, false, false);
  EXPECT_EQ(stone->CircleType(), MirelSummonActor::TYPE_CIRCLE_MINE);
}

// The circle's first child carries the range decal: each retype switches
// its material, and none hides it.
TEST_F(ActorUnitTest, TheSummonCircleRetypesItsDecal) {
  SpawnSelf();
  auto* stone = dynamic_cast<MirelSummonActor*>(MirelActorManager::Create(kStoneKey, kStoneType, "", 50, 1, ""));
  ASSERT_NE(stone, nullptr);
  assetsDouble_.holdInstances = true;
  stone->SetBottomCircle(true, false, false);
  ASSERT_EQ(assetsDouble_.pendingInstances.size(), 1u);
  engine::SceneObject* circle = engine::SceneObject::Create("circle");
  engine::SceneObject* decal = engine::SceneObject::Create("decal", circle->transform());
  assetsDouble_.pendingInstances[0].second(circle);
  EXPECT_EQ(stone->CircleLoadStatus(), MirelSummonActor::kLoaded);
  EXPECT_TRUE(fieldCombat.Has("SetBottomCircleDecal(true,0)"));
  stone->SetBottomCircle(false, false, true);
  EXPECT_TRUE(fieldCombat.Has("SetBottomCircleDecal(true,2)"));
  stone->SetBottomCircle(false, true, false);
  EXPECT_TRUE(fieldCombat.Has("SetBottomCircleDecal(true,1)"));
  stone->SetBottomCircle(false, false, false);
  EXPECT_TRUE(fieldCombat.Has("SetBottomCircleDecal(true,-1)"));
  EXPECT_FALSE(stone->DecalActive());
  (void)decal;
}

// A loaded circle points from the summon to its owner; once the owner has
// left, it keeps where it last pointed.
TEST_F(ActorUnitTest, TheSummonCirclePointsAtItsOwnerUntilTheOwnerLeaves) {
  SpawnSelf();
  camera.cameraManager = true;
  SpawnOther(60, kPlayerKey, kPlayerType, {10, 0, 0});
  auto* stone = dynamic_cast<MirelSummonActor*>(SpawnOther(50, kStoneKey, kStoneType, {0, 0, 0}, 60));
  ASSERT_NE(stone, nullptr);
  assetsDouble_.holdInstances = true;
  stone->SetBottomCircle(false, true, false);
  ASSERT_EQ(assetsDouble_.pendingInstances.size(), 1u);
  engine::SceneObject* circle = engine::SceneObject::Create("circle");
  engine::SceneObject::Create("decal", circle->transform());
  assetsDouble_.pendingInstances[0].second(circle);
  ASSERT_EQ(stone->CircleLoadStatus(), MirelSummonActor::kLoaded);
  Frame(2);
  EXPECT_EQ(stone->CircleDirection(), engine::Vector3(10, 0, 0));
  EXPECT_NEAR(circle->transform()->forward().x, 1.0f, 1e-4f);
  MirelActorManager::RemoveActor(60, 0.0f, TemporaryActorType::None, 0);
  stone->transform()->SetPosition({20, 0, 0});
  Frame(2);
  EXPECT_EQ(stone->CircleDirection(), engine::Vector3(10, 0, 0));
  EXPECT_NEAR(circle->transform()->forward().x, 1.0f, 1e-4f);
}

// A summon stone of the local player, owned by it with owner type 0, shows
// its circle as the player's own once its base model is in.
TEST_F(ActorUnitTest, TheLocalPlayersStoneRequestsTheOwnCircle) {
  MirelControlActor* self = SpawnSelf();
  assetsDouble_.holdInstances = true;
  MirelActor* stone = SpawnOther(50, kStoneKey, kStoneType, {1, 0, 1}, self->InstanceID());
  ASSERT_NE(stone, nullptr);
  stone->RunPendingModelLoad();
  Frame(2);
  auto* summon = dynamic_cast<MirelSummonActor*>(stone);
  ASSERT_NE(summon, nullptr);
  ASSERT_TRUE(stone->Model().IsLoadedBaseModel());
  EXPECT_EQ(summon->CircleType(), MirelSummonActor::TYPE_CIRCLE_MINE);
  EXPECT_EQ(summon->CircleLoadStatus(), MirelSummonActor::kLoading);
}

TEST_F(ActorUnitTest, RowAnswersAndTheSocketsAttachmentsGo) {
  MirelControlActor* self = SpawnSelf();
  MirelActor* monster = SpawnOther(5, kMonsterKey, kMonsterType, {1, 0, 1});
  EXPECT_EQ(self->GetSex(), 0);     // "humanM"
  EXPECT_EQ(monster->GetSex(), 1);  // any other class
  monster->ActorData()->Attribute = std::string("fire");
  std::string attribute;
  EXPECT_TRUE(monster->GetCurrentAttribute(attribute));
  EXPECT_EQ(attribute, "fire");
  EXPECT_EQ(monster->IsEnablePhysics(), monster->EnablePhysics() && monster->Model().IsLoadedBaseModel());
  EXPECT_EQ(self->GetPrevTarget(), nullptr);
  EXPECT_EQ(self->GetPrevTargetPos(), engine::Vector3());
  // Everything under the model's sockets goes.
  engine::SceneObject* socket = engine::SceneObject::Create("socket_center");
  engine::SceneObject::Create("arrow", socket->transform());
  engine::SceneObject::Create("glow", socket->transform());
  fieldPresentation.socket = socket->transform();
  monster->RemoveAllSkillEffect();
  driver.Step();
  EXPECT_EQ(socket->transform()->childCount(), 0);
}

// A server position fix waits out a shown NPC dialog.
TEST_F(ActorUnitTest, APositionFixDoesNotMoveTheActorWhileADialogShows) {
  MirelActor* wolf = LoadedMonster(5);
  ASSERT_NE(wolf, nullptr);
  const engine::Vector3 start = wolf->Position();
  fieldQuests.isDialogShow = true;
  wolf->DoFixMovePos(start + engine::Vector3(3, 0, 0), 0.0f);
  Frame(3);
  EXPECT_EQ(wolf->Position(), start);
  fieldQuests.isDialogShow = false;
  wolf->DoFixMovePos(start + engine::Vector3(3, 0, 0), 0.0f);
  Frame(3);
  EXPECT_GT(wolf->Position().x, start.x);
}

// Power saving slows a shown actor to the culled pace.
TEST_F(ActorUnitTest, InSleepModeAShownActorRunsItsFullUpdateEveryPointSevenSeconds) {
  SpawnSelf();
  MirelActor* a = SpawnOther(5, kMonsterKey, kUncullType, {3, 0, 0});
  InstallCountingIdle(*a, enters, updated);
  Frame(2);
  ASSERT_TRUE(a->IsRender(ModelRenderType::MODEL_CULL));
  fieldHud.sleepModeShown = true;
  Frame(1);
  ExpectOneFullUpdatePerPointSeven();
  fieldHud.sleepModeShown = false;
}

TEST_F(ActorUnitTest, TheHeadFollowsTheTargetWhileItIsSet) {
  MirelControlActor* self = SpawnSelf({0, 0, 0});
  MirelActor* a = LoadedMonster(5);
  ASSERT_TRUE(self->Model().IsLoadedBaseModel() && a->Model().IsLoadedBaseModel());
  self->SetTarget(a);
  EXPECT_TRUE(fieldPresentation.Has("SetEnableHeadBone(true)"));
  Frame(1);
  EXPECT_TRUE(fieldPresentation.Has("UpdateHeadView(3,0)"));
  self->UnTarget();
  EXPECT_TRUE(fieldPresentation.Has("SetEnableHeadBone(false)"));
}

// Adjacency reaches no farther than the drawn distance of other actors.
TEST_F(ActorUnitTest, AdjacencyTakesTheNearerOfTenAndTheModelViewDistance) {
  SpawnSelf({0, 0, 0});
  MirelActor* a = LoadedMonster(5);  // 3 away
  ASSERT_TRUE(a->IsRender(ModelRenderType::ALL));
  EXPECT_TRUE(a->IsAdjacentByControlActor());
  fieldSettings.modelViewDistanceLevel = 2;
  EXPECT_FALSE(a->IsAdjacentByControlActor());
  fieldSettings.modelViewDistanceLevel = 37;
  EXPECT_TRUE(a->IsAdjacentByControlActor());
}

// A spawned actor lying groggy shows its countdown from the record.
TEST_F(ActorUnitTest, ASpawnedGroggyActorStartsItsCountdownFromItsRecord) {
  SpawnSelf();
  KVNF::PC pc = PcRecord(5, kPlayerKey, kPlayerType);
  pc.set_groggy_time(4000);
  pc.set_killer_aid(9);
  ASSERT_NE(MirelActorSpawnManager::SpawnActor(pc, {2, 0, 0}, engine::Vector3(), 0.0f, 0.0f, kCapsule, "", 0, -1, 0),
            nullptr);
  EXPECT_TRUE(fieldPresentation.Has("SetGroggy(5,4000,9,true)"));
}

// An actor that loads in the land while it is edited stays undrawn until
// the edit ends; outside the edit it is drawn at once.
TEST_F(ActorUnitTest, AnActorLoadedWhileTheLandIsEditedIsNotDrawnUntilTheEditEnds) {
  SpawnSelf();
  MirelActorManager::SetPrivateLandEditMode(true, kCapsule);
  MirelActor* a = LoadedMonster(5);
  EXPECT_FALSE(a->IsEnable(ModelEnableType::CLIENT));
  MirelActorManager::SetPrivateLandEditMode(false, kCapsule);
  EXPECT_TRUE(a->IsEnable(ModelEnableType::CLIENT));
  MirelActor* b = LoadedMonster(6);
  EXPECT_TRUE(b->IsEnable(ModelEnableType::CLIENT));
}

// The land's own showing of its actors: players (shown while the land is
// edited) and the others are switched apart, each only in the named capsule.
TEST_F(ActorUnitTest, ShowingTheNpcsOrThePlayersOfACapsuleSwitchesOnlyThoseInIt) {
  MirelActor* self = SpawnSelf();
  MirelActor* monster = LoadedMonster(5);
  ASSERT_NE(self, nullptr);
  MirelActorManager::ShowNpcsInCapsule(false, "elsewhere");
  EXPECT_TRUE(monster->IsEnable(ModelEnableType::CLIENT));
  MirelActorManager::ShowNpcsInCapsule(false, kCapsule);
  EXPECT_FALSE(monster->IsEnable(ModelEnableType::CLIENT));
  EXPECT_TRUE(self->IsEnable(ModelEnableType::CLIENT));
  MirelActorManager::ShowPcsInCapsule(false, kCapsule);
  EXPECT_FALSE(self->IsEnable(ModelEnableType::CLIENT));
  MirelActorManager::ShowNpcsInCapsule(true, kCapsule);
  EXPECT_TRUE(monster->IsEnable(ModelEnableType::CLIENT));
  EXPECT_FALSE(self->IsEnable(ModelEnableType::CLIENT));
  MirelActorManager::ShowPcsInCapsule(true, kCapsule);
  EXPECT_TRUE(self->IsEnable(ModelEnableType::CLIENT));
}

// The photo filters of players: one value each, MINE keeping only the
// local player, PARTY_GUILD only party members, OTHER only the rest.
TEST_F(ActorUnitTest, APhotoFilterShowsOnlyThePlayersItNames) {
  MirelControlActor* self = SpawnSelf();
  fieldGuildsParties.hasPartyManager = true;
  fieldGuildsParties.partyMembers = {7};
  MirelActor* member = SpawnOther(7, kPlayerKey, kPlayerType, {2, 0, 0});
  MirelActor* other = SpawnOther(8, kPlayerKey, kPlayerType, {3, 0, 0});
  MirelActor* npc = SpawnOther(9, kNpcKey, kNpcType, {4, 0, 0});
  using Type = MirelActorVisibleControl::ScreenShotType;
  using Sub = MirelActorVisibleControl::ScreenShotSubType;
  struct Case {
    int filter;
    bool self, member, other;
  };
  const Case cases[] = {{Sub::MINE, true, false, false},
                        {Sub::PARTY_GUILD, false, true, false},
                        {Sub::OTHER, false, false, true},
                        {Sub::NONE, false, false, false},
                        {Sub::ALL, true, true, true}};
  MirelActorVisibleControl& control = MirelActorVisibleControl::getDefault();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.filter);
    control.SetScreenShotEnable(Type::PC, c.filter);
    EXPECT_EQ(self->IsEnable(ModelEnableType::SCREEN_SHOT), c.self);
    EXPECT_EQ(member->IsEnable(ModelEnableType::SCREEN_SHOT), c.member);
    EXPECT_EQ(other->IsEnable(ModelEnableType::SCREEN_SHOT), c.other);
    EXPECT_TRUE(npc->IsEnable(ModelEnableType::SCREEN_SHOT));
  }
  control.SetScreenShotEnable(Type::ALL, Sub::NONE);
  EXPECT_FALSE(npc->IsEnable(ModelEnableType::SCREEN_SHOT));
  control.SetScreenShotEnable(Type::ALL, Sub::ALL);
  EXPECT_TRUE(npc->IsEnable(ModelEnableType::SCREEN_SHOT));
}

// A cut scene that hides every actor shows them all again when it stops,
// an actor that arrived meanwhile too.
TEST_F(ActorUnitTest, StoppingACutSceneShowsEveryActorAgain) {
  SpawnSelf();
  MirelActor* before = LoadedMonster(5);
  MirelActorVisibleControl& control = MirelActorVisibleControl::getDefault();
  control.SetCutSceneShow(true, MirelActorVisibleControl::CutSceneShow::InGameMe, 0, false);
  control.SetVirtualCameraEnableAllActor();
  EXPECT_FALSE(before->IsEnable(ModelEnableType::CUTSCENE));
  MirelActor* during = SpawnOther(6, kMonsterKey, kMonsterType, {2, 0, 0});
  EXPECT_FALSE(during->IsEnable(ModelEnableType::CUTSCENE));  // monsters are not in the shown set
  control.RemoveVirtualCameraEnable();
  EXPECT_TRUE(before->IsEnable(ModelEnableType::CUTSCENE));
  EXPECT_TRUE(during->IsEnable(ModelEnableType::CUTSCENE));
}

// A seller's shop that closes takes the buyer's open shop screen along.
TEST_F(ActorUnitTest, AClosingShopClosesTheBuyersShopScreen) {
  RecordingExchange exchange;
  ScopedFace<ExchangeFace> exchangeFace{&exchange};
  SpawnSelf();
  KVNF::PC pc = Record(9, kPlayerKey, kPlayerType);
  pc.set_state(ServerActorState::PrivateShop);
  pc.add_display_info()->set_context("shop");
  MirelActor* seller = MirelActorSpawnManager::SpawnActor(pc, {}, {}, 0.0f, 0.0f, kCapsule, "", 0, -1, 0);
  ASSERT_NE(seller, nullptr);
  seller->OnSetServerActorState(false);
  EXPECT_FALSE(exchange.Has("ClosePrivateShopOf(9)"));
  seller->PlayerData().SetServerActorState(ServerActorState::Idle);
  seller->OnSetServerActorState(false);
  EXPECT_TRUE(exchange.Has("ClosePrivateShopOf(9)"));
}

// The local player's value sync: the server's no-move stops the wait for
// Ready, and an open skill HUD refreshes its PK button.
TEST_F(ActorUnitTest, ThePlayersValueSyncRefreshesThePkButton) {
  MirelControlActor* self = SpawnSelf();
  fieldCombat.skillHud = true;
  self->OnChangeUpdatePlayerData(false);
  EXPECT_TRUE(fieldCombat.Has("SetStatusPKBtn(false)"));
}

}  // namespace
