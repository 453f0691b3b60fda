/*
 * Drives the base-model and parts loads through spawned actors and one bare preview model,
 * stepping frames until a load reports itself and then reading the model's asset bundle. A spawn
 * or a direct push starts the body, and parts are requested after it through the presentation face
 * or the controller's own LoadParts. The cases cover what an installed body sets up, how parts
 * attach to it, and what repeated, changed, cached or reset loads leave behind. Layers, template
 * registrations, the model cache and the world's sets outlast a single load, so tests that change
 * them put them back at their end.
 */
#include "actor/presentation/MirelActorAssetLoadController.h"

#include "actor/presentation/MirelActorPresentation.h"
#include "actor/presentation/MirelModelAssets.h"
#include "actor/presentation/MirelModelSocket.h"
#include "actor/presentation/headinfo/MirelActorHeadInfo.h"
#include "actor/presentation/testing/PresentationTestBed.h"
#include "actor/AnimationState.h"
#include "actor/state/MirelActorStates.h"
#include "actor/state/MirelModel.h"
#include "assets/MirelActorModelCache.h"
#include "core/MirelHelper.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "actor/MirelControlActor.h"
#include "actor/MirelActorTransform.h"
#include "actor/MirelActorSpawnManager.h"
#include "actor/ActorCodes.h"

namespace presentation_test {
namespace {

using actortest::kPlayerKey;
using actortest::kCapsule;
using actortest::kPlayerType;

class MirelActorAssetLoadControllerTest : public PresentationTestBed {
 protected:
  static MirelModelAssets* ModelOf(MirelActor* actor) { return MirelActorPresentation::FindModel(*actor); }
};

TEST_F(MirelActorAssetLoadControllerTest, TheLocalPlayersBodyLoadsFromTheSampleBundleWithSocketsAndController) {
  // The layers are set before the spawn so that the load sees them. Two different values make the
  // mask checked below clear two separate bits.
  MirelHelper::CharacterLayer = 9;
  MirelHelper::CharacterTLayer = 10;
  MirelControlActor* self = SpawnSelf(engine::Vector3(1, 0, 2));
  ASSERT_TRUE(self);
  // The load runs over several frames, and everything below reads what it installs, so a load that
  // does not finish has to end the test here.
  ASSERT_TRUE(FramesUntil([&] { return self->Model().IsLoadedBaseModel(); }));
  MirelModelAssets* model = ModelOf(self);
  ASSERT_TRUE(model);
  const MirelActorAssetBundle& bundle = model->ModelAssetBundle();
  EXPECT_TRUE(bundle.IsBaseLoadedStatus(LoadStatus::Loaded));
  EXPECT_EQ(bundle.loadedTemplate(), "Characters/Players00/pc_humanM_0000/body");
  ASSERT_TRUE(bundle.modelObject());
  EXPECT_EQ(bundle.modelObject()->transform()->parent(), model->transform());
  // The base model's two skinned renderers fill the first two base slots.
  EXPECT_TRUE(bundle.GetModelAsset(ModelPartsType::BASE0)->renderer());
  EXPECT_TRUE(bundle.GetModelAsset(ModelPartsType::BASE0 + 1)->renderer());
  EXPECT_FALSE(bundle.GetModelAsset(ModelPartsType::BASE0 + 2)->renderer());
  // Sockets are the template's transforms: the head socket sits on the head bone.
  engine::Transform* head = model->GetSocketTransform(BodySocketType::HEAD, false);
  // With false as second argument a missing socket yields the model's own transform, so equality
  // here would mean that the head socket was not found and its parent would say nothing about the
  // bone.
  ASSERT_NE(head, model->transform());
  EXPECT_EQ(head->parent()->sceneObject()->name(), "Bip001 Head");
  EXPECT_EQ(model->headBone()->sceneObject()->name(), "Bip001 Head");
  // A socket the template lacks falls back to the model's own transform.
  EXPECT_EQ(model->GetSocketTransform(BodySocketType::SBOOK_B, false), model->transform());
  // Passing true turns the fallback off: a missing socket gives null, so a caller can tell it from
  // a real one.
  EXPECT_EQ(model->GetSocketTransform(BodySocketType::SBOOK_B, true), nullptr);
  // The local player moves with a controller shaped like the template's capsule.
  engine::CharacterController* controller = self->ActorTransform()->MoveController();
  ASSERT_TRUE(controller);
  EXPECT_FLOAT_EQ(controller->radius, 0.4f);
  EXPECT_FLOAT_EQ(controller->height, 2.2f);
  EXPECT_FLOAT_EQ(controller->slopeLimit, 90.0f);
  EXPECT_EQ(self->sceneObject()->tag(), "GameControlPlayer");
  // Other actors' capsules on the two actor layers do not block its walk.
  EXPECT_EQ(controller->layerMask, static_cast<int>(~((1u << 9) | (1u << 10))));
  engine::CapsuleCollider* collider = self->ActorTransform()->ActorCollider();
  ASSERT_TRUE(collider);
  // The capsule sits on the template instance, not on the actor's own object, and carries the
  // first of the two layers.
  EXPECT_EQ(collider->sceneObject(), ModelOf(self)->ModelAssetBundle().modelObject());
  EXPECT_EQ(collider->sceneObject()->layer(), 9);
  // The dissolve template of the model socket reaches the face.
  EXPECT_EQ(ActorPresentationFace::Get().DissolveLifeTime(self->InstanceID()), std::optional<float>(3.0f));
  // The layers are global values that outlive the fixture; left at 9 and 10 they would carry over
  // into later tests.
  MirelHelper::CharacterLayer = 0;
  MirelHelper::CharacterTLayer = 0;
}

// Only a model whose socket references a roulette table hands one to the
// mini-games; every other model's load leaves them alone.
TEST_F(MirelActorAssetLoadControllerTest, OnlyAModelWhoseSocketReferencesATableRegistersIt) {
  MirelControlActor* self = SpawnSelf();
  ASSERT_TRUE(FramesUntil([&] { return self->Model().IsLoadedBaseModel(); }));
  // The unchanged sample body is the negative case and must leave no call behind before the
  // wrapped builder comes into play.
  EXPECT_EQ(fieldMiniGames.Count("AddRouletteModel"), 0);
  // The next bodies come with a socket that references a component (here
  // the socket itself stands in for the table).
  const engine::TemplateRegistry::Builder actorModel = engine::TemplateRegistry::Find("ActorModel");
  // The builder is kept for two uses: the wrapper calls it, and the end of the test registers it
  // again.
  ASSERT_TRUE(actorModel);
  // The lambda holds its own copy of the builder, so the registration does not depend on this
  // test's locals. The kept builder has to run first, because the socket looked up afterwards is
  // part of what it builds. The body already standing is not touched; bodies built from here on
  // carry the reference.
  engine::TemplateRegistry::Register("ActorModel", [actorModel](engine::SceneObject& root,
                                                                const engine::TemplateParams& params) {
    actorModel(root, params);
    if (auto* socket = root.GetComponent<MirelModelSocket>()) socket->roulette = socket;
  });
  // A path other than the installed one is needed here, since pushing the same path builds nothing
  // and the wrapper would not run.
  ModelOf(self)->LoadController().PushChangeBaseModel("Characters/Players00/pc_humanW_0000/body");
  // The first body has already satisfied the loaded check, so the wait watches the installed
  // template's path instead.
  ASSERT_TRUE(FramesUntil([&] { return ModelOf(self)->ModelAssetBundle().loadedTemplate() == "Characters/Players00/pc_humanW_0000/body"; }));
  EXPECT_EQ(fieldMiniGames.Count("AddRouletteModel(" + self->Guid() + ")"), 1);
  // Later tests build their actors from the same registry, so the plain builder goes back under
  // its name.
  engine::TemplateRegistry::Register("ActorModel", actorModel);
}

// Another player moves with a character controller in a housing capsule
// only; elsewhere it keeps its capsule collider. Neither takes the local
// player's tag.
TEST_F(MirelActorAssetLoadControllerTest, AnotherPlayerMovesWithAControllerOnlyInAHousingCapsule) {
  SpawnSelf();
  // The field case runs first, while the capsule set is still without this capsule. The housing
  // pass adds it before its spawn, so that the load finds it. The first player stays in the world
  // meanwhile, which is why the second gets its own id, 8 instead of 7, and stands at x = -2
  // instead of 2.
  for (const bool housing : {false, true}) {
    SCOPED_TRACE(housing ? "housing" : "field");
    if (housing) world.housingCapsules.insert(kCapsule);
    MirelActor* other = SpawnOther(housing ? 8 : 7, kPlayerKey, kPlayerType, engine::Vector3(housing ? -2.0f : 2.0f, 0, 0));
    ASSERT_TRUE(other);
    ASSERT_TRUE(FramesUntil([&] { return other->Model().IsLoadedBaseModel(); }));
    engine::CharacterController* controller = other->ActorTransform()->MoveController();
    // One comparison covers both passes: a controller in the field fails it just as a missing one
    // in housing does.
    EXPECT_EQ(controller != nullptr, housing);
    engine::CapsuleCollider* collider = other->ActorTransform()->ActorCollider();
    ASSERT_TRUE(collider);
    if (controller) {
      EXPECT_FLOAT_EQ(controller->radius, collider->radius) << "shaped by the template's capsule";
      EXPECT_FALSE(collider->enabled()) << "the controller takes the capsule's place";
    }
    EXPECT_NE(ModelOf(other)->sceneObject()->tag(), "GameControlPlayer");
  }
  world.housingCapsules.clear();
}

// A player the world draws as the simple model takes only its weapon; the
// local player, asked the same, takes every part.
TEST_F(MirelActorAssetLoadControllerTest, ASimpleModelPlayerLoadsOnlyItsWeapon) {
  MirelControlActor* self = SpawnSelf();
  MirelActor* other = SpawnOther(7, kPlayerKey, kPlayerType, engine::Vector3(2, 0, 0));
  ASSERT_TRUE(other);
  // Both ids are listed, so the difference found below comes from which actor it is and not from
  // the setting. The set is filled before the frames that bring the bodies in.
  world.simpleModelActors = {7, self->InstanceID()};
  ASSERT_TRUE(FramesUntil([&] { return self->Model().IsLoadedBaseModel() && other->Model().IsLoadedBaseModel(); }));
  // The list holds one part that a simple model keeps and one that it leaves out, so a single
  // request shows both outcomes.
  const std::vector<ActorPresentationFace::ModelPartRequest> parts = {
      {ModelPartsType::WEAPON, "Parts/Weapon/sword01", 14, {}},
      {ModelPartsType::BODY, "Parts/Body/armor01", 2, {}}};
  for (MirelActor* actor : {static_cast<MirelActor*>(self), other}) {
    bool done = false;
    // The callback writes to a local of this pass, so the pass waits for it before the variable
    // goes out of scope. For the simple model the finish has to come although the body part is
    // left out, or a caller waiting on it would hang.
    ActorPresentationFace::Get().LoadModelParts(*actor, parts, [&] { done = true; });
    ASSERT_TRUE(FramesUntil([&] { return done; }));
  }
  const MirelActorAssetBundle& simple = ModelOf(other)->ModelAssetBundle();
  EXPECT_TRUE(simple.IsLoadSimpleModel());
  EXPECT_TRUE(simple.GetModelAsset(ModelPartsType::WEAPON)->renderer());
  EXPECT_FALSE(simple.GetModelAsset(ModelPartsType::BODY)->renderer());
  const MirelActorAssetBundle& full = ModelOf(self)->ModelAssetBundle();
  EXPECT_FALSE(full.IsLoadSimpleModel());
  EXPECT_TRUE(full.GetModelAsset(ModelPartsType::BODY)->renderer());
  world.simpleModelActors.clear();
}

// Another player's body capsule stands in the local player's way: the
// local player's controller walks through it.
TEST_F(MirelActorAssetLoadControllerTest, TheLocalPlayerWalksThroughAnotherPlayersBody) {
  // The walk depends on the controller's mask leaving out layers 9 and 10, so both are set before
  // either body loads.
  MirelHelper::CharacterLayer = 9;
  MirelHelper::CharacterTLayer = 10;
  MirelControlActor* self = SpawnSelf();
  MirelActor* other = SpawnOther(7, kPlayerKey, kPlayerType, engine::Vector3(2, 0, 0));
  ASSERT_TRUE(self && other);
  ASSERT_TRUE(FramesUntil([&] { return self->Model().IsLoadedBaseModel() && other->Model().IsLoadedBaseModel(); }));
  engine::CapsuleCollider* body = other->ActorTransform()->ActorCollider();
  ASSERT_TRUE(body);
  other->ActorTransform()->SetEnableCapsuleCollider(true);  // as while it is drawn
  // Guards the result below: with the capsule switched off the walk would get through whatever the
  // mask says.
  ASSERT_TRUE(body->isActiveAndEnabled());
  EXPECT_EQ(body->sceneObject()->layer(), 9);
  engine::CharacterController* controller = self->ActorTransform()->MoveController();
  ASSERT_TRUE(controller);
  const float startX = controller->transform()->position().x;
  // Forty steps of 0.1 add up to 4.0 units along x. A blocked controller would fall short of that,
  // so the full distance is the proof; the tolerance of 0.001 takes up the rounding of forty float
  // additions.
  for (int i = 0; i < 40; ++i) controller->Move({0.1f, 0, 0});
  EXPECT_NEAR(controller->transform()->position().x, startX + 4.0f, 1e-3f);
  MirelHelper::CharacterLayer = 0;
  MirelHelper::CharacterTLayer = 0;
}

TEST_F(MirelActorAssetLoadControllerTest, AnActorResetWhileItsModelIsOnItsWayGetsNoModel) {
  SpawnSelf();
  MirelActor* other = SpawnOther(7, kPlayerKey, kPlayerType, engine::Vector3(2, 0, 0));
  ASSERT_TRUE(other);
  MirelModelAssets* model = ModelOf(other);
  ASSERT_TRUE(model);
  // Waiting for the Loading state places the reset between the request and its answer, the one
  // moment this test is about.
  ASSERT_TRUE(FramesUntil([&] { return model->ModelAssetBundle().IsBaseLoadedStatus(LoadStatus::Loading); }));
  bool finished = false;
  // The event is registered while the load is still running, so it would fire if the reset let
  // that load finish.
  model->ModelAssetBundle().AddLoadedEvent([&] { finished = true; });
  model->Reset();
  // Ten frames give the late answer time to come in. Checked straight after the reset, the
  // expectations below would hold even if the instance were installed a frame later.
  Frame(10);
  EXPECT_FALSE(finished);
  EXPECT_FALSE(model->ModelAssetBundle().modelObject());
  // Only the actor's name plate hangs there: the late instance is released.
  int others = 0;
  // The children are counted as well, because an empty bundle does not prove the release: an
  // instance the bundle never took could still hang under the model's transform.
  for (int i = 0; i < model->transform()->childCount(); ++i) {
    others += model->transform()->GetChild(i)->sceneObject()->name() != MirelActorHeadInfo::kObjectName ? 1 : 0;
  }
  EXPECT_EQ(others, 0) << "the late instance is released";
}

TEST_F(MirelActorAssetLoadControllerTest, TheSamePathAgainIsOneLoadAndTheInstalledPathAnswersAtOnce) {
  MirelControlActor* self = SpawnSelf();
  ASSERT_TRUE(FramesUntil([&] { return self->Model().IsLoadedBaseModel(); }));
  MirelActorAssetLoadController& controller = ModelOf(self)->LoadController();
  // The id is read before the push; finding the same one afterwards shows that no new request was
  // issued.
  const std::int64_t request = controller.LoadUniqueHash();
  int calls = 0;
  MirelActorSpawn again;
  // This has to be the very path the player's spawn installed, or the push would start a real
  // load.
  again.modelPath = "Characters/Players00/pc_humanM_0000/body";
  again.onFinishBaseModelLoad.push_back([&](const MirelActorSpawn&) { ++calls; });
  controller.PushLoadBaseModel(again);
  // No frame runs between the push and this check, so the callback was called inside the push
  // itself.
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(controller.LoadUniqueHash(), request) << "nothing is loaded";
}

TEST_F(MirelActorAssetLoadControllerTest, AChangedBodyStartsFromThePresentPlaceAndFacing) {
  MirelControlActor* self = SpawnSelf(engine::Vector3(3, 0, 4));
  ASSERT_TRUE(FramesUntil([&] { return self->Model().IsLoadedBaseModel(); }));
  MirelActorAssetLoadController& controller = ModelOf(self)->LoadController();
  // The actor is turned after its body has loaded, so the 90 degrees found in the held record come
  // from its present facing and not from the first spawn.
  self->ActorTransform()->SetRotationDegree(90.0f, true);
  controller.PushChangeBaseModel("Characters/Players00/pc_humanM_0000/body");  // the same path: nothing
  // Had the repeated path started a load, the state would have left Loaded by now, since no frame
  // has run that could finish it.
  EXPECT_TRUE(ModelOf(self)->ModelAssetBundle().IsBaseLoadedStatus(LoadStatus::Loaded));
  controller.PushChangeBaseModel("Characters/Players00/pc_humanW_0000/body");
  // The push replaces the held record before it returns, so the record can be read while the new
  // body is still on its way. The optional is tested first because the next lines reach into it.
  ASSERT_TRUE(controller.HeldSpawn());
  EXPECT_NEAR(controller.HeldSpawn()->degree, 90.0f, 0.01f);
  EXPECT_NEAR(controller.HeldSpawn()->startPos.x, 3.0f, 0.01f);
  ASSERT_TRUE(FramesUntil([&] { return ModelOf(self)->ModelAssetBundle().loadedTemplate() == "Characters/Players00/pc_humanW_0000/body"; }));
  EXPECT_EQ(ModelOf(self)->ModelAssetBundle().modelObject()->name(), "humanW_body(Clone)");
}

}  // namespace
}  // namespace presentation_test

namespace presentation_test {
namespace {

TEST_F(MirelActorAssetLoadControllerTest, PartsHangUnderThePartsRootWithBonesAndEffectSocketsOnTheBody) {
  MirelControlActor* self = SpawnSelf();
  ASSERT_TRUE(FramesUntil([&] { return self->Model().IsLoadedBaseModel(); }));
  MirelModelAssets* model = ModelOf(self);
  bool done = false;
  const std::vector<ActorPresentationFace::ModelPartRequest> parts = {
      {ModelPartsType::WEAPON, "Parts/Weapon/sword01", 14, {}},
      {ModelPartsType::BODY, "Parts/Body/armor01", 2, {0xFF0000FF}}};
  ASSERT_TRUE(ActorPresentationFace::Get().LoadModelParts(*self, parts, [&] { done = true; }));
  MirelActorAssetBundle& bundle = model->ModelAssetBundle();
  // The parts root is there as soon as the request returns, before the parts have arrived, so the
  // test can take it ahead of the wait.
  engine::Transform* partsRoot = bundle.partsRootTransform();
  ASSERT_TRUE(partsRoot);
  EXPECT_EQ(partsRoot->sceneObject()->name(), "parts");
  ASSERT_TRUE(FramesUntil([&] { return done; }));
  EXPECT_TRUE(partsRoot->sceneObject()->activeSelf());
  EXPECT_TRUE(bundle.IsPartsLoadedStatus(LoadStatus::Loaded));
  MirelActorAsset* body = bundle.GetModelAsset(ModelPartsType::BODY);
  ASSERT_TRUE(body->renderer());
  EXPECT_EQ(body->loadState(), LoadStatus::Loaded);
  EXPECT_EQ(body->loadedModel(), "Parts/Body/armor01");
  EXPECT_EQ(body->assetObject()->transform()->parent(), partsRoot);
  EXPECT_EQ(body->materialSetType(), MirelActorAsset::MaterialSetType::InstanceMaterial) << "a PC's parts";
  // A player-bodied actor's skinned part is bound to the base skeleton by
  // bone name (the skeleton's bone map first).
  auto* skinned = dynamic_cast<engine::SkinnedMeshRenderer*>(body->renderer());
  ASSERT_TRUE(skinned);
  const std::vector<engine::Transform*> bones = skinned->bones();
  // The loop and the name check below index bones 0 and 1, so two entries are the least that can
  // be read.
  ASSERT_GE(bones.size(), 2u);
  // The binding is checked from both sides: a bone must lie outside the part's own hierarchy and
  // inside the body's. A part still bound to its own bones would not follow the body's animation.
  for (int i = 0; i < 2; ++i) {
    EXPECT_FALSE(bones[i]->IsChildOf(body->assetObject()->transform())) << i;
    EXPECT_TRUE(bones[i]->IsChildOf(bundle.modelObjectTransform())) << i;
  }
  EXPECT_EQ(bones[1]->sceneObject()->name(), "Bip001 Spine");
  // The sword's effect socket moved onto the body's weapon socket.
  engine::Transform* weaponSocket = model->GetSocketTransform(BodySocketType::WEAP_B, false);
  // The effect stays listed under its part although its transform now hangs on the body. That list
  // is emptied when the sword comes off at the end of the test.
  ASSERT_EQ(model->PartEffects(ModelPartsType::WEAPON).size(), 1u);
  EXPECT_EQ(model->PartEffects(ModelPartsType::WEAPON)[0].Get()->transform()->parent(), weaponSocket);
  // The same parts again: nothing loads and the finish comes at once.
  bool again = false;
  ASSERT_TRUE(ActorPresentationFace::Get().LoadModelParts(*self, parts, [&] { again = true; }));
  // No frame has run since the request, so the finish was reported inside the call. Callers must
  // be ready for a callback that comes before LoadModelParts returns.
  EXPECT_TRUE(again);
  // A part taken off is released with its effects.
  bool off = false;
  ActorPresentationFace::Get().LoadModelParts(*self, {{ModelPartsType::WEAPON, "", 0, {}}}, [&] { off = true; });
  // Taking a part off loads nothing, so this finish too arrives within the call; the slot and its
  // effects are read one frame later.
  EXPECT_TRUE(off);
  Frame();
  EXPECT_FALSE(bundle.GetModelAsset(ModelPartsType::WEAPON)->renderer());
  EXPECT_TRUE(model->PartEffects(ModelPartsType::WEAPON).empty());
}

}  // namespace
}  // namespace presentation_test

namespace presentation_test {
namespace {

TEST_F(MirelActorAssetLoadControllerTest, TheFirstPartsAfterAClearKeepThePartsRootHiddenUntilAllAnswered) {
  // The model component goes on a plain object with no actor spawned, so the test fills the spawn
  // record and the weapon slot by hand.
  MirelModelAssets* model = engine::SceneObject::Create("preview")->AddComponent<MirelModelAssets>();
  MirelActorSpawn spawn;
  spawn.modelPath = "Characters/Players00/pc_humanW_0000/body";
  spawn.isForceLoadModel = true;
  // The asynchronous way is needed to see the hidden phase: the synchronous loader reports its
  // finish before the call returns, and the parts root could not be observed in between.
  spawn._isAsyncLoad = true;
  int baseDone = 0, partsDone = 0;
  spawn.onFinishBaseModelLoad.push_back([&](const MirelActorSpawn&) { ++baseDone; });
  // LoadParts takes no callback of its own; the finish of the parts is heard through this one in
  // the spawn record.
  spawn.onFinishPartsModelLoad = [&](const MirelActorSpawn&) { ++partsDone; };
  model->LoadController().PushLoadBaseModel(spawn);
  ASSERT_TRUE(FramesUntil([&] { return baseDone == 1; }));
  MirelActorAssetBundle& bundle = model->ModelAssetBundle();
  MirelActorAsset* weapon = bundle.GetModelAsset(ModelPartsType::WEAPON);
  // The path and the waiting state go into the slot before LoadParts, which looks at the slots to
  // decide what to send.
  weapon->SetModelPath("Parts/Weapon/sword01");
  weapon->SetLoadState(LoadStatus::Loading);
  ASSERT_TRUE(model->LoadController().LoadParts(false));
  ASSERT_TRUE(bundle.partsRootTransform());
  EXPECT_FALSE(bundle.partsRootTransform()->sceneObject()->activeSelf());
  ASSERT_TRUE(FramesUntil([&] { return partsDone == 1; }));
  EXPECT_TRUE(bundle.partsRootTransform()->sceneObject()->activeSelf());
  // The placeholder body went when the parts came.
  EXPECT_FALSE(bundle.modelSocket()->dummySkinnedMeshRenderer.Get()->sceneObject()->activeSelf());
  // Every waiting slot already holds its template: nothing is sent, the
  // parts state stays Loading.
  weapon->SetLoadState(LoadStatus::Loading);
  EXPECT_TRUE(weapon->renderer()) << weapon->loadedModel();
  // The return value is how a caller learns that nothing was sent, since the parts state reads
  // Loading either way.
  EXPECT_FALSE(model->LoadController().LoadParts(false));
  EXPECT_TRUE(bundle.IsPartsLoadedStatus(LoadStatus::Loading));
}

}  // namespace
}  // namespace presentation_test

namespace presentation_test {
namespace {

TEST_F(MirelActorAssetLoadControllerTest, ACachedPlayerBodyIsInstalledWithinTheLoadCall) {
  // The cache is emptied first so that nothing from earlier tests counts, and set up before the
  // spawns, because the load looks for a cached body when it is made.
  MirelActorModelCache::Reset();
  MirelActorModelCache::Initialized();
  SpawnSelf();
  MirelActor* other = SpawnOther(7, kPlayerKey, kPlayerType, engine::Vector3(2, 0, 0));
  ASSERT_TRUE(other);
  ASSERT_TRUE(FramesUntil([&] { return other->Model().IsLoadedBaseModel(); }));
  MirelModelAssets* model = ModelOf(other);
  ASSERT_TRUE(model);
  // The name tells the source apart: a cached body is called pc_humanM(Clone), while one loaded by
  // its path bears a name such as humanW_body(Clone).
  EXPECT_EQ(model->ModelAssetBundle().modelObject()->name(), "pc_humanM(Clone)");
  // A new slot counts as addressable, so false here shows that installing the cached body changed
  // the mark.
  EXPECT_FALSE(model->ModelAssetBundle().GetModelAsset(ModelPartsType::BASE0)->IsAddressableAsset());
  MirelActorModelCache::Reset();
}

// A preview figure hears its parts finish once, whether its body loads or
// comes from the cache.
TEST_F(MirelActorAssetLoadControllerTest, APreviewWithACachedBodyStillHearsItsPartsFinish) {
  // The uncached pass comes first, and the reset at the top of each pass keeps it free of cached
  // bodies.
  for (const bool cached : {false, true}) {
    MirelActorModelCache::Reset();
    if (cached) MirelActorModelCache::Initialized();
    MirelActorSpawn spawn;
    spawn.key = kPlayerKey;
    spawn.actorType = ActorType::DUMMY_INVENTORY;
    spawn.isForceLoadModel = true;
    int partsDone = 0;
    spawn.onFinishPartsModelLoad = [&](const MirelActorSpawn&) { ++partsDone; };
    // The record is moved into the spawn and must not be read afterwards; each pass builds a new
    // one.
    MirelActor* dummy = MirelActorSpawnManager::SpawnDummyActor(std::move(spawn));
    ASSERT_TRUE(dummy) << cached;
    EXPECT_TRUE(FramesUntil([&] { return partsDone == 1; })) << cached;
    EXPECT_TRUE(dummy->Model().IsLoadedBaseModel()) << cached;
    // The wait above stops at the first finish, so three more frames are run to give a wrong
    // second one the chance to show.
    Frame(3);
    EXPECT_EQ(partsDone, 1) << "once, cached " << cached;
  }
  MirelActorModelCache::Reset();
}

// A cached body finishes inside the spawn call: the actor's parts callback,
// kept before the load is pushed, hears it in the same frame. A reset then
// takes the body away and no second finish follows.
TEST_F(MirelActorAssetLoadControllerTest, ACachedBodyFinishesWithinTheSpawnAndAResetTakesItAway) {
  MirelActorModelCache::Reset();
  MirelActorModelCache::Initialized();
  MirelActorSpawn spawn;
  spawn.key = kPlayerKey;
  spawn.actorType = ActorType::DUMMY_INVENTORY;
  spawn.isForceLoadModel = true;
  int partsDone = 0;
  spawn.onFinishPartsModelLoad = [&](const MirelActorSpawn&) { ++partsDone; };
  MirelActor* dummy = MirelActorSpawnManager::SpawnDummyActor(std::move(spawn));
  ASSERT_TRUE(dummy);
  MirelModelAssets* model = ModelOf(dummy);
  ASSERT_TRUE(model);
  // Counts instances among the model's children rather than asking the bundle, so a body the
  // bundle has already let go of would still be found.
  const auto bodies = [model] {
    int count = 0;
    for (int i = 0; i < model->transform()->childCount(); ++i) {
      count += model->transform()->GetChild(i)->sceneObject()->name() == "pc_humanM(Clone)" ? 1 : 0;
    }
    return count;
  };
  // No frame has run since the spawn, so a count of 1 means the body was installed inside it.
  ASSERT_EQ(bodies(), 1) << "the cached body stands at once";
  EXPECT_TRUE(model->ModelAssetBundle().IsBaseLoadedStatus(LoadStatus::Loaded));
  EXPECT_TRUE(dummy->Model().IsLoadedBaseModel());
  EXPECT_EQ(partsDone, 1) << "the parts finish reaches the actor in the spawn's frame";
  model->Reset();
  // These frames let the release take effect and would bring out a second parts finish, if one
  // were still pending.
  Frame(3);
  EXPECT_EQ(partsDone, 1);
  EXPECT_FALSE(model->ModelAssetBundle().modelObject());
  EXPECT_EQ(bodies(), 0) << "the reset releases the body";
  MirelActorModelCache::Reset();
}

}  // namespace
}  // namespace presentation_test

namespace presentation_test {
namespace {

TEST_F(MirelActorAssetLoadControllerTest, TheActorsModelPlaysOnTheInstalledTemplatesAnimator) {
  MirelActorStates states;
  MirelControlActor* self = SpawnSelf();
  ASSERT_TRUE(FramesUntil([&] { return self->Model().IsLoadedBaseModel(); }));
  MirelModel* animated = self->sceneObject()->GetComponent<MirelModel>();
  ASSERT_TRUE(animated);
  animated->SetAnimation(AnimationState::IDLE01, 1.0f, 0.0f, true, false);
  Frame(2);
  EXPECT_EQ(animated->Animator(), ModelOf(self)->ModelAssetBundle().ModelAnimator());
  // The first test finds the body under the model component's transform; here the same parent is
  // the actor's own, so both components sit on one scene object.
  EXPECT_EQ(ModelOf(self)->ModelAssetBundle().modelObject()->transform()->parent(), self->transform());
}

// The sample vest's part brings two dye channels. Dyed anew while worn, it
// keeps its model and shows the new colours at once; its colours taken
// off, it is no dye asset any more.
TEST_F(MirelActorAssetLoadControllerTest, AWornPartDyedAnewShowsItsNewColoursWithoutAReload) {
  MirelControlActor* self = SpawnSelf();
  ASSERT_TRUE(FramesUntil([&] { return self->Model().IsLoadedBaseModel(); }));
  bool done = false;
  // One colour is given for a part with two channels; it goes to B, the first in the order.
  ASSERT_TRUE(ActorPresentationFace::Get().LoadModelParts(
      *self, {{ModelPartsType::BODY, "Parts/Body/armor01", 2, {0xFF000001u}}}, [&] { done = true; }));
  ASSERT_TRUE(FramesUntil([&] { return done; }));
  MirelActorAsset* body = ModelOf(self)->ModelAssetBundle().GetModelAsset(ModelPartsType::BODY);
  // The count comes from the part itself and not from the list: it is 2 although only one colour
  // was sent.
  ASSERT_EQ(body->GetDyeCount(), 2);
  // Comparing in packed form asks the colour to survive the way from the list to the slot and back
  // without a changed bit.
  EXPECT_EQ(MirelHelper::ColorToUInt32(body->GetDyeB()), 0xFF000001u);
  // The address is kept before the second request; finding the same object afterwards shows that
  // the part was not built anew.
  engine::SceneObject* object = body->assetObject();

  bool again = false;
  ASSERT_TRUE(ActorPresentationFace::Get().LoadModelParts(
      *self, {{ModelPartsType::BODY, "Parts/Body/armor01", 2, {0x0000FF01u, 0x00FF0001u}}}, [&] { again = true; }));
  EXPECT_TRUE(again) << "nothing to load";
  EXPECT_EQ(body->assetObject(), object);
  // The list is read in the order B, then G, so the first value replaces the old B and the second
  // fills the channel that had no colour of its own.
  EXPECT_EQ(MirelHelper::ColorToUInt32(body->GetDyeB()), 0x0000FF01u);
  EXPECT_EQ(MirelHelper::ColorToUInt32(body->GetDyeG()), 0x00FF0001u);

  // The finish callback may be null. The effect is checked right after the call, with no frame in
  // between.
  ActorPresentationFace::Get().LoadModelParts(*self, {{ModelPartsType::BODY, "Parts/Body/armor01", 2, {}}}, nullptr);
  EXPECT_FALSE(body->isDyeAsset());
  EXPECT_EQ(body->assetObject(), object);
}

}  // namespace
}  // namespace presentation_test
