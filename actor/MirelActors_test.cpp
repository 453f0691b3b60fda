/*
 * Runs the real actor subsystem through its face and checks the results on the actors, on the
 * culling manager and on recording doubles for the HUD, presentation, UI and connector. Most tests
 * spawn the player and a few others by id, act through the face, then read back either the face's
 * answer or the actor itself. Loading and removal can need a frame, so the tests step frames or
 * scene updates between acting and checking. The later tests cover listeners: when they can be
 * made, what they hear, and that stopping one leaves the rest alone.
 */
#include "actor/MirelActors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "actor/MirelActorCullingGroupManager.h"
#include "actor/testing/ActorTestFixture.h"
#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "services/SceneLifecycle.h"
#include "services/testing/RecordingUIFramework.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingActorPresentation.h"
#include "services/testing/RecordingHud.h"
#include "engine/anim/Animator.h"
#include "actor/ActorCodes.h"
#include "actor/MirelActor.h"
#include "actor/MirelActorManager.h"
#include "actor/MirelActorTransform.h"
#include "actor/MirelControlActor.h"
#include "actor/MirelControlActorOption.h"
#include "actor/state/MirelActorState.h"
#include "data/rows/GameActorData.h"
#include "core/MirelHelper.h"
#include "net/connector/records/channel.pb.h"
#include "net/connector/records/shared_character.pb.h"
#include "net/connector/records/shared_commands.pb.h"

namespace {

using namespace actortest;

// The base of most tests here. It has no player at the start, so a test can check the answers
// without one before it spawns any.
class ActorsFaceTest : public ActorTest {
 protected:
  // The local player made and spawned through the face at (4, 0, 4); null
  // when the spawn fails.
  MirelControlActor* SpawnPlayerThroughTheFace() {
    // The spawn position, facing and speed are passed apart from the record, which supplies the
    // id, row key and type. The id is also set by its own call, keeping the order of create, id,
    // spawn.
    KVNF::PC pc = Record(1001, kPlayerKey, kPlayerType);
    ActorsFace::Get().CreateControlActor(pc);
    ActorsFace::Get().SetControlActorInstanceId(1001);
    if (!ActorsFace::Get().SpawnControlActor(pc, {4, 0, 4}, {}, 0.0f, 5.0f, [] {})) return nullptr;
    return MirelControlActor::Get();
  }

  // The tests reach this one object both through ActorsFace::Get() and directly by name; the two
  // ways are interchangeable.
  MirelActors actors;
  ScopedFace<ActorsFace> face{&actors};
};

// Walks the whole entry of the player in order: no player, created without a name, named, given
// its server id, placed, and finally faded in.
TEST_F(ActorsFaceTest, TheChannelEnterMakesTheOneControlActor) {
  EXPECT_FALSE(ActorsFace::Get().HasControlActor());
  EXPECT_EQ(ActorsFace::Get().ControlActorDisplayName(), std::nullopt);
  KVNF::PC pc = Record(0, kPlayerKey, kPlayerType);
  ActorsFace::Get().CreateControlActor(pc);
  ASSERT_TRUE(ActorsFace::Get().HasControlActor());
  EXPECT_EQ(ActorsFace::Get().ControlActorDisplayName(), std::nullopt);  // no name yet
  MirelControlActor::Get()->PlayerData().SetDisplyName("Mira");
  EXPECT_EQ(ActorsFace::Get().ControlActorDisplayName(), std::optional<std::string>("Mira"));
  ActorsFace::Get().SetControlActorInstanceId(1001);
  EXPECT_EQ(ActorsFace::Get().ControlActorId(), 1001);
  EXPECT_TRUE(ActorsFace::Get().HasActor(1001));
  // The record was made with id 0, so this shows that the new id replaces the old one instead of
  // being added beside it.
  EXPECT_FALSE(ActorsFace::Get().HasActor(0));
  ASSERT_TRUE(ActorsFace::Get().GetActor(1001));
  EXPECT_TRUE(ActorsFace::Get().GetActor(1001)->isControlActor);
  // The relay start places it; its model counts as loaded at once.
  int loaded = 0;
  // The record still holds id 0 from its creation; it has to match the player's new id before the
  // spawn.
  pc.set_id(1001);
  EXPECT_TRUE(ActorsFace::Get().SpawnControlActor(pc, {4, 0, 4}, {}, 0.0f, 5.0f, [&] { ++loaded; }));
  EXPECT_EQ(loaded, 1);
  EXPECT_EQ(ActorsFace::Get().Position(1001), engine::Vector3(4, 0, 4));
  EXPECT_TRUE(ActorsFace::Get().IsControlActorValidationCapsule());
  EXPECT_TRUE(ActorsFace::Get().IsForceSyncLoad());
  ActorsFace::Get().OnFinishProcessRelayStartRes();
  // The core double keeps its calls as text, so the search is for the exact call string.
  EXPECT_NE(std::find(core.calls.begin(), core.calls.end(), "FadeInPlayScene()"), core.calls.end());
}

// A same-capsule portal asks whether the player may cut its walk and
// whether it already walks a cut path; both are false without a player.
TEST_F(ActorsFaceTest, ThePortalWalkQuestionsReadThePlayersMove) {
  EXPECT_FALSE(ActorsFace::Get().IsControlActorCanCutNaviPortalJump());
  EXPECT_FALSE(ActorsFace::Get().IsControlActorCutNaviMoving());
  MirelControlActor* self = SpawnPlayerThroughTheFace();
  ASSERT_NE(self, nullptr);
  ASSERT_NE(self->ActorTransform(), nullptr);
  EXPECT_FALSE(ActorsFace::Get().IsControlActorCutNaviMoving());
  // Compared with the player's own method instead of a fixed value: the face must agree with it
  // both before and after the walk begins.
  EXPECT_EQ(ActorsFace::Get().IsControlActorCanCutNaviPortalJump(), self->IsCanCutNaviPortalJump());
  // The path starts from the spawn point (4, 0, 4) and runs along x through 6 to 8, so the walk
  // has real distance to cover.
  const std::vector<PathGuiderData> cutPath = {{engine::Vector3(6, 0, 4), 1}, {engine::Vector3(8, 0, 4), 1}};
  ASSERT_TRUE(self->ActorTransform()->SetMoveTarget(&cutPath, engine::Vector3(4, 0, 4), 3.0f, 0.0f));
  EXPECT_TRUE(ActorsFace::Get().IsControlActorCutNaviMoving());
  EXPECT_EQ(ActorsFace::Get().IsControlActorCanCutNaviPortalJump(), self->IsCanCutNaviPortalJump());
}

// A listener hears the player set off by hand while its token lives; there
// is none to take without a player.
TEST_F(ActorsFaceTest, AMoveAheadListenerHearsThePlayerWhileItsTokenLives) {
  int heard = 0;
  // This first listener must not be kept for a later player: had it been, the count after the
  // first Invoke would be 2 and not 1.
  EXPECT_EQ(ActorsFace::Get().SubscribeControlActorMoveAhead([&] { ++heard; }), nullptr);
  MirelControlActor* self = SpawnPlayerThroughTheFace();
  ASSERT_NE(self, nullptr);
  std::shared_ptr<void> token = ActorsFace::Get().SubscribeControlActorMoveAhead([&] { ++heard; });
  ASSERT_NE(token, nullptr);
  self->OnMoveAheadEvent.Invoke();
  EXPECT_EQ(heard, 1);
  // Releasing the last owner is what ends the listen, and the next Invoke must leave the count at
  // 1.
  token.reset();
  self->OnMoveAheadEvent.Invoke();
  EXPECT_EQ(heard, 1) << "a dropped token hears nothing";
}

// A portal asks for the player with its model shown; a cabinet asks only
// whose object it is.
TEST_F(ActorsFaceTest, TheControlActorsObjectsCarryItWhetherItsModelShowsOrNot) {
  ActorsFace::Get().CreateControlActor(Record(0, kPlayerKey, kPlayerType));
  ASSERT_TRUE(ActorsFace::Get().HasControlActor());
  engine::SceneObject* root = MirelControlActor::Get()->sceneObject();
  // This object is parented under the player's root, while the next one has no parent. That is the
  // whole difference between carried and not carried.
  engine::SceneObject* part = engine::SceneObject::Create("part", root->transform());
  engine::SceneObject* other = engine::SceneObject::Create("other");
  EXPECT_TRUE(ActorsFace::Get().IsControlActorCarrier(part));
  EXPECT_FALSE(ActorsFace::Get().IsControlActorCarrier(other));
  EXPECT_FALSE(ActorsFace::Get().IsControlActorCarrier(nullptr));
  // Disabling the model separates the two questions: the object check now fails, and the carrier
  // check still passes for the same part.
  MirelControlActor::Get()->SetEnable(false, ModelEnableType::CLIENT);
  EXPECT_FALSE(ActorsFace::Get().IsControlActorObject(part));
  EXPECT_TRUE(ActorsFace::Get().IsControlActorCarrier(part));
}

// The key 99999 has no row. A spawn reports that through its result, while creating the player has
// no result and shows it by the player's absence.
TEST_F(ActorsFaceTest, ActorsOfARowThatDoesNotExistAreNotMade) {
  EXPECT_FALSE(ActorsFace::Get().SpawnActor(Record(5, 99999, kMonsterType), {}, {}, 0, 0, kCapsule, "", 0, -1, 0));
  ActorsFace::Get().CreateControlActor(Record(1, 99999, kPlayerType));
  EXPECT_FALSE(ActorsFace::Get().HasControlActor());
}

// Follows one preview from spawn to removal: it gets an id at once, a model a frame later, and a
// failed spawn gives 0.
TEST_F(ActorsFaceTest, APreviewActorLoadsOnTheNextFrame) {
  MirelDummyActor look;
  look.actorDataKey = kPlayerKey;
  look.itemKeys = {7, 8};
  std::int64_t loadedId = 0;
  // Captures by reference, so the id must outlive the frame on which the load finishes.
  look.onLoaded = [&](std::int64_t id) { loadedId = id; };
  const std::int64_t id = ActorsFace::Get().SpawnDummyActor(look);
  ASSERT_NE(id, 0);
  EXPECT_LT(id, 0);  // preview ids never meet server ids
  EXPECT_FALSE(ActorsFace::Get().IsBaseModelLoaded(id));
  Frame();
  EXPECT_TRUE(ActorsFace::Get().IsBaseModelLoaded(id));
  EXPECT_EQ(loadedId, id);
  ActorsFace::Get().SetVisible(id, false);
  // Hiding through the face acts on the CLIENT flag, so this reads that same flag on the preview.
  EXPECT_FALSE(MirelActorManager::GetDummyActor(id)->IsEnable(ModelEnableType::CLIENT));
  ActorsFace::Get().RemoveDummyActor(id);
  EXPECT_FALSE(ActorsFace::Get().HasActor(id));
  // The same look is used again with only the row key changed, so the 0 that follows comes from
  // the missing row.
  look.actorDataKey = 99999;
  EXPECT_EQ(ActorsFace::Get().SpawnDummyActor(look), 0);
}

// Shows who drives whom: the main scene's update brings models in, and Clear decides who stays.
TEST_F(ActorsFaceTest, TheMainSceneDrivesTheActorsAndAClearKeepsThePlayerUnlessAllGo) {
  SceneLifecycle::Start(LifecycleScene::Main);
  SceneLifecycle::Start(LifecycleScene::Play);
  SpawnSelf();
  SpawnOther(7, kMonsterKey, kMonsterType, {4, 0, 0});
  SpawnOther(5, kMonsterKey, kMonsterType, {3, 0, 0});
  // The actor list, in the order the actors came.
  EXPECT_EQ(ActorsFace::Get().GetActorList(), (std::vector<std::int64_t>{1, 7, 5}));
  // Spawning alone does not load a model. The next two steps do it: the scene update runs the
  // culling, and the driver step lets the load finish.
  ASSERT_FALSE(ActorsFace::Get().IsBaseModelLoaded(5));
  SceneLifecycle::Update(LifecycleScene::Main, 1.0f / 30.0f);  // culling: near the player, it loads
  driver.Step();
  EXPECT_TRUE(ActorsFace::Get().IsBaseModelLoaded(5));
  ActorsFace::Get().RemoveActor(5, 0.0f, ActorsFace::kTempTypeNone, ActorsFace::DEATH);
  EXPECT_FALSE(ActorsFace::Get().HasActor(5));
  // A fresh monster is needed because 5 has just been removed; without it the check after
  // Clear(false) would have no other actor to miss.
  SpawnOther(6, kMonsterKey, kMonsterType, {3, 0, 0});
  ActorsFace::Get().Clear(false);  // a capsule entry: the others go
  EXPECT_TRUE(ActorsFace::Get().HasControlActor());
  EXPECT_FALSE(ActorsFace::Get().HasActor(6));
  ActorsFace::Get().Clear(true);  // the play scene's unload: everyone goes
  EXPECT_FALSE(ActorsFace::Get().HasControlActor());
  // The scenes end in the reverse order of their starts, so the play scene closes while the main
  // one still runs.
  SceneLifecycle::End(LifecycleScene::Play);
  SceneLifecycle::End(LifecycleScene::Main);
}

// The player spawned by SpawnSelf has id 1, so TargetId(1) asks for the player's own target and
// must agree with the selection.
TEST_F(ActorsFaceTest, TargetsGoThroughTheSelection) {
  SpawnSelf();
  SpawnOther(5, kMonsterKey, kMonsterType, {3, 0, 0});
  EXPECT_FALSE(ActorsFace::Get().SetTargetActor(77));
  EXPECT_TRUE(ActorsFace::Get().SetTargetActor(5));
  EXPECT_EQ(ActorsFace::Get().SelectedTargetId(), 5);
  EXPECT_EQ(ActorsFace::Get().TargetId(1), std::optional<std::int64_t>(5));
  ActorsFace::Get().UnTarget();
  // The same empty selection is read in its two forms, -1 here and an empty optional on the next
  // line.
  EXPECT_EQ(ActorsFace::Get().SelectedTargetId(), -1);
  EXPECT_EQ(ActorsFace::Get().TargetId(1), std::nullopt);
}

// The first listener is removed between the two changes. It therefore holds just 5, while the
// second also hears the -1 of the dropped target.
TEST_F(ActorsFaceTest, EveryTargetListenerHearsTheSelectionUntilItIsRemoved) {
  SpawnSelf();
  SpawnOther(5, kMonsterKey, kMonsterType, {3, 0, 0});
  // The near-target list and the boss fight list both follow the target.
  std::vector<std::int64_t> first, second;
  const engine::EventToken a = ActorsFace::Get().AddSelectedTargetListener([&](std::int64_t id) { first.push_back(id); });
  const engine::EventToken b = ActorsFace::Get().AddSelectedTargetListener([&](std::int64_t id) { second.push_back(id); });
  EXPECT_TRUE(ActorsFace::Get().SetTargetActor(5));
  ActorsFace::Get().RemoveSelectedTargetListener(a);
  ActorsFace::Get().UnTarget();
  ActorsFace::Get().RemoveSelectedTargetListener(b);
  EXPECT_EQ(first, (std::vector<std::int64_t>{5}));
  EXPECT_EQ(second, (std::vector<std::int64_t>{5, -1}));
  EXPECT_FALSE(ActorsFace::Get().AddSelectedTargetListener(nullptr)) << "an empty listener gets no token";
}

// Distances are measured against a first band of 37: the monster at 40 lies outside it, those at
// 10 and 12 inside. IsCameraCulling is true for the ones within the band that counts.
TEST_F(ActorsFaceTest, CullingBandsAndSlots) {
  engine::SceneObject* cameraObject = engine::SceneObject::Create("camera");
  auto* gameCamera = cameraObject->AddComponent<engine::Camera>();
  MirelActorCullingGroupManager& culling = MirelActorCullingGroupManager::Instance();
  culling.SetCamera(gameCamera, 37.0f);
  SpawnSelf();
  MirelActor* far = SpawnOther(5, kMonsterKey, kMonsterType, {0, 0, 40});
  MirelActor* near = SpawnOther(6, kMonsterKey, kMonsterType, {0, 0, 10});
  MirelActor* third = SpawnOther(7, kMonsterKey, kMonsterType, {0, 0, 12});
  // The order of adding sets the slots: far takes 0, near 1 and third 2. The calls by index below
  // rely on it.
  ASSERT_TRUE(culling.Add(far, false));
  ASSERT_TRUE(culling.Add(near, false));
  ASSERT_TRUE(culling.Add(third, false));
  EXPECT_FALSE(far->Context().IsCameraCulling());  // beyond the first band
  EXPECT_TRUE(near->Context().IsCameraCulling());
  camera.loaded = true;  // a cut scene plays: the second band counts
  // Slot 0 is the monster at 40. Changing the flag does not judge it again, so the evaluation is
  // asked for by hand.
  culling.ForceEvaluateItem(0);
  EXPECT_TRUE(far->Context().IsCameraCulling());
  // A band of 0 is not taken over; the first band stays at 37.
  culling.SetDistanceBand(0.0f);
  EXPECT_FLOAT_EQ(culling.DistanceBands()[0], 37.0f);
  culling.Remove(near);
  EXPECT_EQ(culling.Count(), 2);
  // The slots close up after a removal: third moves from 2 to 1. A slot number is therefore no
  // lasting handle for an actor and must be looked up again.
  EXPECT_EQ(culling.ItemActor(1), third);
}

// Tells the feet from the centre by putting them on different sides of the 37 band: feet at 36 are
// inside, a centre at 38 is outside.
TEST_F(ActorsFaceTest, TheSpheresSitOnTheModelsCentreSocket) {
  engine::SceneObject* cameraObject = engine::SceneObject::Create("camera");
  MirelActorCullingGroupManager& culling = MirelActorCullingGroupManager::Instance();
  culling.SetCamera(cameraObject->AddComponent<engine::Camera>(), 37.0f);
  SpawnSelf();
  MirelActor* monster = SpawnOther(5, kMonsterKey, kMonsterType, {0, 0, 36});
  // Feet inside the band, the centre socket beyond it.
  fieldPresentation.centreSocket = engine::Vector3(0, 0, 38);
  ASSERT_TRUE(culling.Add(monster, true));
  EXPECT_FALSE(monster->Context().IsCameraCulling());
  fieldPresentation.centreSocket = engine::Vector3(0, 0, 20);
  // The sphere has to be moved to the new socket place first. Evaluating alone would judge it
  // where it stood, at 38.
  culling.UpdateSpheres();
  culling.ForceEvaluateItem(0);
  EXPECT_TRUE(monster->Context().IsCameraCulling());
  fieldPresentation.centreSocket.reset();
}

// The group borrows a camera that belongs to the play scene, so the end of that scene must drop
// both the group and its actors.
TEST_F(ActorsFaceTest, ThePlaySceneEndDropsTheCullingGroupWithItsCamera) {
  engine::SceneObject* cameraObject = engine::SceneObject::Create("camera");
  MirelActorCullingGroupManager& culling = MirelActorCullingGroupManager::Instance();
  culling.SetCamera(cameraObject->AddComponent<engine::Camera>(), 37.0f);
  SpawnSelf();
  ASSERT_TRUE(culling.Add(SpawnOther(5, kMonsterKey, kMonsterType, {0, 0, 10}), false));
  // The scene is started just so that it can be ended; the end is what this test is about.
  SceneLifecycle::Start(LifecycleScene::Play);
  SceneLifecycle::End(LifecycleScene::Play);
  EXPECT_FALSE(culling.HasGroup());
  EXPECT_EQ(culling.Count(), 0);
}

}  // namespace

namespace {

using namespace actortest;

// Adds a HUD and an actor presentation that record what reaches them. Each double stands before
// the face that points to it, so it outlives that face.
class ActorsFaceNeighboursTest : public ActorsFaceTest {
 protected:
  RecordingHud hud;
  ScopedFace<HudFace> hudFace{&hud};
  RecordingActorPresentation presentation;
  ScopedFace<ActorPresentationFace> presentationFace{&presentation};
};

// Checks where the player's control values end up: the exclude filter at the navigation mesh, the
// channel wait at the HUD.
TEST_F(ActorsFaceNeighboursTest, TheControlRecordReachesTheNavigationMeshAndTheChannelCountdown) {
  MirelControlActor* self = SpawnSelf();
  ASSERT_EQ(self->CurCUID(), kCapsule);
  world.navMeshHeights[kCapsule] = 0.0f;
  ASSERT_TRUE(ActorsFace::Get().IsControlActorValidationCapsule());
  ActorsFace::Get().SetExcludeFilter(0x10);
  EXPECT_EQ(world.excludeFilters[kCapsule], 0x10);
  // Outside a valid capsule the filter stays.
  ActorsFace::Get().ClearControlActorValidationCapsule();
  ActorsFace::Get().SetExcludeFilter(0x20);
  EXPECT_EQ(world.excludeFilters[kCapsule], 0x10);
  // Only a wait still to come starts the countdown, in seconds.
  ActorsFace::Get().SetChangeChannelExpireTime(0);
  EXPECT_EQ(hud.Count("StartChangeChannelExpireTime"), 0);
  // The HUD receives 2500 ms divided by 1000, recorded as 2.5 in the call text.
  ActorsFace::Get().SetChangeChannelExpireTime(2500);
  EXPECT_TRUE(hud.Has("StartChangeChannelExpireTime(2.5)"));
}

// Uses a preview with no model or socket at first, so each call is tried on the missing part
// before the part is supplied.
TEST_F(ActorsFaceNeighboursTest, APreviewActorsGlowAnimatorAndCentreSocket) {
  MirelDummyActor look;
  look.actorDataKey = kPlayerKey;
  const std::int64_t id = ActorsFace::Get().SpawnDummyActor(look);
  Frame();
  ActorsFace::Get().SetEnchantLevel(id, 9);
  EXPECT_EQ(MirelActorManager::GetDummyActor(id)->PlayerData().EnchantLevel(), 9);
  // The animator sits on the installed model's object.
  EXPECT_EQ(ActorsFace::Get().AnimatorTransform(id), nullptr);
  presentation.modelObject = engine::SceneObject::Create("model");
  // The animator is put on a child, so a lookup that returned the model's root would fail the
  // check.
  engine::SceneObject* rig = engine::SceneObject::Create("rig", presentation.modelObject->transform());
  rig->AddComponent<engine::Animator>();
  EXPECT_EQ(ActorsFace::Get().AnimatorTransform(id), rig->transform());
  // The centre socket rises to the height and keeps its ground place.
  ActorsFace::Get().SetCentreSocketHeight(id, 0.85f);  // no socket: nothing
  presentation.socket = engine::SceneObject::Create("socket_center")->transform();
  presentation.socket->SetPosition(engine::Vector3(1.0f, 0.2f, 2.0f));
  ActorsFace::Get().SetCentreSocketHeight(id, 0.85f);
  // Only y moves, from 0.2 to 0.85; x and z keep the values 1 and 2.
  EXPECT_EQ(presentation.socket->position(), engine::Vector3(1.0f, 0.85f, 2.0f));
}

// Built on the plain actor fixture with its own face. Sending an option change needs a connector
// and a UI framework to answer, so both are recording doubles here.
class ActorsFaceOptionTest : public ActorTest {
 protected:
  MirelActors actors;
  ScopedFace<ActorsFace> face{&actors};
  RecordingUIFramework uiFrameworkDouble_;
  ScopedFace<UIFrameworkFace> uiFrameworkDoubleFace{&uiFrameworkDouble_};
  RecordingConnector connectorDouble_;
  ScopedFace<ConnectorFace> connectorDoubleFace{&connectorDouble_};
};

// Sends one change, then delivers two answers: one for a different context, which must stay
// unheard, and one that matches.
TEST_F(ActorsFaceOptionTest, AnOptionAnswerReachesThePlayersOptionsAndItsChangesListener) {
  MirelControlActor* self = SpawnSelf();
  bool heard = false;
  bool success = false;
  self->OptionData().SendOptionChange(MirelControlActorOption::OptionType::AutoPotion, {}, {}, [&](bool ok) {
    heard = true;
    success = ok;
  });
  // The context of the change is not returned, so it is worked out: this call draws the next
  // number, and the one before it went with the change. If this draws 42, the change carried 41.
  const std::int64_t sent = MirelHelper::GetGenerateContext() - 1;
  google::protobuf::RepeatedPtrField<KVNF::Param> data;
  data.Add()->set_id(1);
  ActorsFace::Get().UpdateOptionList(MirelControlActorOption::OptionType::AutoPotion, data, sent + 100, 0);
  EXPECT_FALSE(heard);  // another change's answer
  // The context fits this time, and the result of 2 makes the listener hear false. It is called
  // all the same, so a refused change does not leave its sender waiting.
  ActorsFace::Get().UpdateOptionList(MirelControlActorOption::OptionType::AutoPotion, data, sent, 2);
  EXPECT_TRUE(heard);
  EXPECT_FALSE(success);
  EXPECT_NE(self->OptionData().GetOption(MirelControlActorOption::OptionType::AutoPotion, 1), nullptr);
}

}  // namespace

namespace {

// Reads the vitals once, then puts two listeners on the same HP event to show that stopping the
// first leaves the second in place.
TEST_F(ActorsFaceTest, AFightsListReadsAnActorsVitalsAndHearsItsHpBesideOtherListeners) {
  EXPECT_EQ(actors.ActorVitals(77), std::nullopt);
  // An unknown actor gives 0, the number that means no listen was made.
  EXPECT_EQ(actors.ListenHp(77, [](std::int64_t, std::int64_t, std::int64_t, std::int64_t) {}), 0u);
  KVNF::PC pc = Record(77, kPlayerKey, kPlayerType);
  pc.set_hp(800);
  pc.set_hp_max(1000);
  pc.set_name("Tor");
  MirelActor* actor = SpawnOther(77, kPlayerKey, kPlayerType);
  ASSERT_NE(actor, nullptr);
  // The spawn helper gets no HP or name, so the prepared record is applied to the actor here
  // before the vitals are read.
  actor->PlayerData().SetPlayerData(pc);
  actor->PlayerData().SetLevel(12);
  const std::optional<MirelActorVitals> vitals = actors.ActorVitals(77);
  ASSERT_TRUE(vitals);
  EXPECT_EQ(vitals->curHp, 800);
  EXPECT_EQ(vitals->maxHp, 1000);
  EXPECT_EQ(vitals->level, 12);
  EXPECT_EQ(vitals->displayName, "Tor");
  EXPECT_EQ(vitals->weaponItemKey, 0) << "nothing worn";

  std::vector<std::int64_t> mine, theirs;
  const std::uint64_t id =
      actors.ListenHp(77, [&](std::int64_t, std::int64_t, std::int64_t cur, std::int64_t) { mine.push_back(cur); });
  ASSERT_NE(id, 0u);
  // This one is added straight to the actor's event, outside the face's bookkeeping, so
  // StopListenHp has no record of it.
  actor->PlayerData().EventChangeHp.Add(
      [&](std::int64_t, std::int64_t, std::int64_t cur, std::int64_t) { theirs.push_back(cur); });
  KVNF::PCUpdate hit;
  // A difference, not a new value: the first hit takes 800 to 500 and the second, after the stop,
  // 500 to 200. Thus mine holds 500 alone and theirs holds both.
  hit.add_hp_diff(-300);
  actor->PlayerData().SetPlayerData(hit, 0);
  actors.StopListenHp(77, id);
  actor->PlayerData().SetPlayerData(hit, 0);
  EXPECT_EQ(mine, (std::vector<std::int64_t>{500}));
  EXPECT_EQ(theirs, (std::vector<std::int64_t>{500, 200})) << "the other listener keeps hearing";
}

}  // namespace

namespace {

// The listen is made before any player exists and must still hear the player who is spawned
// afterwards.
TEST_F(ActorsFaceTest, TheLocalPlayersTowerRewardGaugeIsReadAndHeard) {
  EXPECT_EQ(actors.ControlActorTowerRewardInfo(), nullptr) << "no local player";
  std::vector<int> heard;
  const std::uint64_t id = actors.ListenTowerReward([&](const KVNF::PCTtowerGauge* g, bool) {
    // A null gauge is noted as -1, so that its removal can be told apart from a grade in the list.
    heard.push_back(g ? g->reward_grade() : -1);
  });
  ASSERT_NE(id, 0u);
  SpawnSelf();
  KVNF::PCTtowerGauge gauge;
  gauge.set_reward_grade(3);
  actors.SetTowerRewardInfo(&gauge, true);
  ASSERT_NE(actors.ControlActorTowerRewardInfo(), nullptr);
  EXPECT_EQ(actors.ControlActorTowerRewardInfo()->reward_grade(), 3);
  // Taking the gauge away is itself news: it adds the -1. The later gauge adds nothing, since the
  // listen has stopped by then.
  actors.SetTowerRewardInfo(nullptr, false);
  actors.StopListenTowerReward(id);
  actors.SetTowerRewardInfo(&gauge, false);
  EXPECT_EQ(heard, (std::vector<int>{3, -1}));
}

}  // namespace

namespace {

// An actor goes, another takes the same id, and only then is the first one's listen stopped. A
// stop that looked up the actor by id alone would reach the wrong event.
TEST_F(ActorsFaceTest, StoppingAnHpListenOfAGoneActorLeavesTheNextActorOfThatIdAlone) {
  SpawnOther(78, kPlayerKey, kPlayerType);
  const std::uint64_t id = actors.ListenHp(78, [](std::int64_t, std::int64_t, std::int64_t, std::int64_t) {});
  ASSERT_NE(id, 0u);
  actors.RemoveActor(78, 0.0f, ActorsFace::kTempTypeNone, ActorsFace::LOG_OUT);
  // Lets the removal run its course, so that 78 is free before it is used again.
  Frame(2);
  ASSERT_FALSE(actors.HasActor(78));
  MirelActor* next = SpawnOther(78, kPlayerKey, kPlayerType);
  ASSERT_NE(next, nullptr);
  int heard = 0;
  next->PlayerData().EventChangeHp.Add([&](std::int64_t, std::int64_t, std::int64_t, std::int64_t) { ++heard; });
  actors.StopListenHp(78, id);
  KVNF::PCUpdate hit;
  hit.add_hp_diff(-1);
  next->PlayerData().SetPlayerData(hit, 0);
  // One hit must be heard exactly once: 0 would mean that the stop took the new actor's listener
  // away.
  EXPECT_EQ(heard, 1);
}

// The private-shop board option leaves the player's own shop signs alone:
// its own, and a market seller it owns.
TEST_F(ActorsFaceTest, TheShopBoardOptionRefreshesEveryShopSignButThePlayersOwn) {
  MirelControlActor* self = SpawnSelf();
  MirelActor* other = SpawnOther(5, kPlayerKey, kPlayerType);
  // The last argument is the owner's id. The three sellers cover the cases: owned by the player,
  // owned by someone else, and owned by no one.
  MirelActor* mine = SpawnOther(6, kNpcKey, kNpcType, {}, self->InstanceID());
  MirelActor* theirs = SpawnOther(7, kNpcKey, kNpcType, {}, other->InstanceID());
  MirelActor* unowned = SpawnOther(8, kNpcKey, kNpcType);
  ASSERT_TRUE(other && mine && theirs && unowned);
  mine->ActorData()->type = "marketSeller";
  theirs->ActorData()->type = "marketSeller";
  unowned->ActorData()->type = "marketSeller";
  // Spawning may have recorded calls of its own, so they are cleared; what is found later then
  // comes from the option update.
  fieldPresentation.calls.clear();
  ActorsFace::Get().UpdatePrivateShopOnOff();
  // Looks for the exact recorded text with the actor's id, for example UpdateActiveStatus(5) for
  // the other player.
  auto refreshed = [&](const MirelActor* a) {
    return fieldPresentation.Has("UpdateActiveStatus(" + std::to_string(a->InstanceID()) + ")");
  };
  EXPECT_TRUE(refreshed(other));
  EXPECT_TRUE(refreshed(theirs));
  EXPECT_TRUE(refreshed(unowned));
  EXPECT_FALSE(refreshed(self));
  EXPECT_FALSE(refreshed(mine));
}

}  // namespace

namespace {

// The player has to exist and hold a Move state before the listen is made, so the test builds a
// small state machine first.
TEST_F(ActorsFaceTest, TheLocalPlayerStartingToMoveIsHeardUntilTheListenStops) {
  EXPECT_EQ(actors.ListenMoveEnter([] {}), 0u) << "no local player";
  SpawnSelf();
  MirelControlActor& self = *MirelControlActor::Get();
  std::vector<std::unique_ptr<MirelState>> states;
  // Move is the state under test, and Idle gives the machine somewhere to go so that Move can be
  // entered a second time.
  for (int key : {MirelActorStateType::Move, MirelActorStateType::Idle})
    states.push_back(std::make_unique<MirelActorState>(key, self));
  // Ownership of the states passes to the machine, and the local vector must not be used
  // afterwards.
  self.ActorStateMachine().CreateState(std::move(states));
  int heard = 0;
  const std::uint64_t id = actors.ListenMoveEnter([&] { ++heard; });
  ASSERT_NE(id, 0u);
  MirelActorStateMachine& machine = self.ActorStateMachine();
  machine.ChangeState(MirelActorStateType::Move);
  EXPECT_EQ(heard, 1);
  machine.ChangeState(MirelActorStateType::Idle);
  EXPECT_EQ(heard, 1) << "only the Move state's enter";
  actors.StopListenMoveEnter(id);
  // A real second entry into Move, possible because the player went to Idle in between. With the
  // listen stopped, the count stays at 1.
  machine.ChangeState(MirelActorStateType::Move);
  EXPECT_EQ(heard, 1);
}

}  // namespace
