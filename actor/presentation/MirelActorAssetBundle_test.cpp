/*
 * Checks the bundle through its public methods with small scenes built in code, without any
 * loader. Model builds a base model and Result wraps it as a successful load, which goes to
 * SetBaseData with a null actor; the tests then read slots, sockets, colliders and events back.
 * Where an object is to disappear, the frame driver takes a step before the check.
 */
#include "actor/presentation/MirelActorAssetBundle.h"

#include <gtest/gtest.h>

#include "actor/ActorCodes.h"
#include "actor/presentation/MirelModelSocket.h"
#include "actor/presentation/ModelLoadResult.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/testing/FrameDriver.h"

namespace {

// The engine is reset before and after each test, so objects that a test creates and leaves behind
// do not reach the next one.
class MirelActorAssetBundleTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Engine::Reset(); }
  void TearDown() override { engine::Engine::Reset(); }

  // A base model with `skinned` skinned and `mesh` plain renderers and a
  // head socket.
  static engine::SceneObject* Model(int skinned, int mesh) {
    engine::SceneObject* root = engine::SceneObject::Create("model");
    auto* socket = root->AddComponent<MirelModelSocket>();
    for (int i = 0; i < skinned; ++i) {
      // The socket component lists the renderers in creation order, skinned ones first; the slot
      // test relies on that order.
      socket->skinnedMeshRenderer.emplace_back(
          engine::SceneObject::Create("s" + std::to_string(i), root->transform())->AddComponent<engine::SkinnedMeshRenderer>());
    }
    socket->skinnedMeshRenderer.emplace_back(nullptr);  // an empty entry takes no slot
    for (int i = 0; i < mesh; ++i) {
      socket->meshRenderer.emplace_back(
          engine::SceneObject::Create("m" + std::to_string(i), root->transform())->AddComponent<engine::MeshRenderer>());
    }
    engine::SceneObject* head = engine::SceneObject::Create("socket_head", root->transform());
    socket->SetSocketTransform(BodySocketType::HEAD, head->transform());
    return root;
  }
  static ModelLoadResult Result(engine::SceneObject* model) {
    ModelLoadResult r;
    r.bSuccessed = true;
    r.modelObject = model;
    // Marks the model as loaded through addressables; the slot test reads this back from BASE0.
    r.isLoadAdressble = true;
    r.actorSpawnType = ActorSpawnType::DEFAULT_ACTOR;
    return r;
  }

  engine::testing::FrameDriver driver;
};

TEST_F(MirelActorAssetBundleTest, HoldsOneSlotPerPartsTypeAndFindsThemByItemType) {
  MirelActorAssetBundle bundle;
  for (int type = 0; type < ModelPartsType::MAX; ++type) {
    ASSERT_TRUE(bundle.GetModelAsset(type));
    EXPECT_EQ(bundle.GetModelAsset(type)->partsType(), type);
  }
  EXPECT_FALSE(bundle.GetModelAsset(ModelPartsType::MAX));
  // Two slots share item type 5, so the lookup has to settle on one, and the shield slot is the
  // expected answer.
  bundle.GetModelAsset(ModelPartsType::SHIELD)->SetItemType(5);
  bundle.GetModelAsset(ModelPartsType::BOOK)->SetItemType(5);
  EXPECT_EQ(bundle.GetModelAssetByItemType(5), bundle.GetModelAsset(ModelPartsType::SHIELD));
}

TEST_F(MirelActorAssetBundleTest, FourteenRenderersFillTheElevenBaseSlots) {
  MirelActorAssetBundle bundle;
  // Ten skinned renderers s0 to s9 take BASE0 to BASE9. The null entry after them is skipped, so
  // m0 takes BASE10, and m1 to m3 find no slot left.
  bundle.SetBaseData(Result(Model(10, 4)), nullptr);
  for (int slot = ModelPartsType::BASE0; slot <= ModelPartsType::BASE10; ++slot) {
    EXPECT_TRUE(bundle.GetModelAsset(slot)->renderer()) << slot;
  }
  EXPECT_EQ(bundle.GetModelAsset(ModelPartsType::BASE10)->renderer()->sceneObject()->name(), "m0");
  EXPECT_FALSE(bundle.GetModelAsset(ModelPartsType::COMBINE)->renderer());
  EXPECT_EQ(bundle.GetActivedModelAsset().size(), 11u);
  EXPECT_TRUE(bundle.GetModelAsset(ModelPartsType::BASE0)->IsAddressableAsset());
  EXPECT_TRUE(bundle.socketTransform(BodySocketType::HEAD));
  EXPECT_FALSE(bundle.socket(0)) << "POSITION is the model object itself";
}

TEST_F(MirelActorAssetBundleTest, AModelWithoutSocketComponentIsReleasedAndChangesNothing) {
  MirelActorAssetBundle bundle;
  // The Ref lets the test ask about the object after its release; a raw pointer could not tell
  // that it is gone.
  engine::Ref<engine::SceneObject> stray = engine::SceneObject::Create("stray");
  bundle.SetBaseData(Result(stray.Get()), nullptr);
  EXPECT_FALSE(bundle.modelObject());
  driver.Step();
  EXPECT_FALSE(stray.Get());
}

TEST_F(MirelActorAssetBundleTest, ANewBaseModelTakesOverWhatHangsOnTheOldSockets) {
  MirelActorAssetBundle bundle;
  engine::SceneObject* first = Model(1, 0);
  bundle.SetBaseData(Result(first), nullptr);
  engine::Transform* oldHead = bundle.socketTransform(BodySocketType::HEAD);
  // Two children hang on the old head socket, so a loop that moves children while counting up by
  // index would leave one behind.
  engine::SceneObject* fxA = engine::SceneObject::Create("fxA", oldHead);
  engine::SceneObject* fxB = engine::SceneObject::Create("fxB", oldHead);
  // The offset shows that the move keeps the local position: the effect ends at y = 1 relative to
  // the new head as well.
  fxB->transform()->SetLocalPosition(engine::Vector3(0, 1, 0));
  engine::SceneObject* second = Model(1, 0);
  bundle.SetBaseData(Result(second), nullptr);
  driver.Step();
  engine::Transform* newHead = bundle.socketTransform(BodySocketType::HEAD);
  ASSERT_NE(newHead, nullptr);
  EXPECT_EQ(fxA->transform()->parent(), newHead);
  EXPECT_EQ(fxB->transform()->parent(), newHead);
  EXPECT_FLOAT_EQ(fxB->transform()->localPosition().y, 1.0f);
  EXPECT_EQ(bundle.modelObject(), second);
}

TEST_F(MirelActorAssetBundleTest, OnlyCollidersUnderACollisionObjectStayOn) {
  engine::SceneObject* model = Model(1, 0);
  // This collider sits on the model root, outside the collision object, so it has to go off. The
  // one kept sits on a child of the collision object, so the ancestor's name counts and not the
  // collider's own.
  auto* body = model->AddComponent<engine::BoxCollider>();
  engine::SceneObject* collision = engine::SceneObject::Create("collision", model->transform());
  auto* kept = engine::SceneObject::Create("box", collision->transform())->AddComponent<engine::BoxCollider>();
  MirelActorAssetBundle bundle;
  bundle.SetBaseData(Result(model), nullptr);
  EXPECT_FALSE(body->enabled());
  EXPECT_TRUE(kept->enabled());
}

TEST_F(MirelActorAssetBundleTest, ACombinedMeshStandsForTheBodyParts) {
  MirelActorAssetBundle bundle;
  bundle.SetBaseData(Result(Model(1, 0)), nullptr);
  auto* weapon = engine::SceneObject::Create("w")->AddComponent<engine::MeshRenderer>();
  bundle.GetModelAsset(ModelPartsType::WEAPON)->SetRenerer(weapon, MirelActorAsset::MaterialSetType::MaterialPropertyBlock);
  bundle.UpdateActiveLoadedAsset();
  EXPECT_EQ(bundle.GetActivedModelAsset().size(), 2u) << "the body and the weapon";
  // Before the combined mesh the list holds BASE0 and the weapon; afterwards BASE0 drops out and
  // COMBINE comes in. The count stays 2, so the entries have to be checked by type.
  auto* combined = engine::SceneObject::Create("c")->AddComponent<engine::SkinnedMeshRenderer>();
  bundle.GetModelAsset(ModelPartsType::COMBINE)->SetRenerer(combined, MirelActorAsset::MaterialSetType::MaterialPropertyBlock);
  bundle.UpdateActiveLoadedAsset();
  ASSERT_EQ(bundle.GetActivedModelAsset().size(), 2u);
  EXPECT_EQ(bundle.GetActivedModelAsset()[0]->partsType(), ModelPartsType::WEAPON);
  EXPECT_EQ(bundle.GetActivedModelAsset()[1]->partsType(), ModelPartsType::COMBINE);
}

TEST_F(MirelActorAssetBundleTest, StatesFlagsAndEventsFollowTheirRules) {
  MirelActorAssetBundle bundle;
  int partsEvents = 0, baseEvents = 0;
  bundle.OnPartsLoadEvent = [&] { ++partsEvents; };
  // Passing through Loading first gives the previous state a value to show, and also shows that
  // Loading does not raise the parts event: the count is 1 after both calls.
  bundle.SetModelPartsLoadStatus(LoadStatus::Loading);
  bundle.SetModelPartsLoadStatus(LoadStatus::Loaded);
  EXPECT_EQ(bundle.prevModelPartsLoadState(), LoadStatus::Loading);
  EXPECT_TRUE(bundle.IsLoadedPartsModel());
  EXPECT_EQ(partsEvents, 1);
  bundle.AddLoadedEvent([&] { ++baseEvents; });
  bundle.SetBaseData(Result(Model(1, 0)), nullptr);
  // The second installation would raise the count to 2 if the event list were kept.
  bundle.SetBaseData(Result(Model(1, 0)), nullptr);
  EXPECT_EQ(baseEvents, 1) << "once, at the next installation";
  bundle.Clear(false);
  EXPECT_FALSE(bundle.IsLoadedPartsModel());
  bundle.SetModelPartsLoadStatus(LoadStatus::Loaded);
  EXPECT_EQ(partsEvents, 2) << "Clear(false) keeps the parts event";
  bundle.Clear(true);
  bundle.SetModelPartsLoadStatus(LoadStatus::Loaded);
  EXPECT_EQ(partsEvents, 2);
}

}  // namespace
