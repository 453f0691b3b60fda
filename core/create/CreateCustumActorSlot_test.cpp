/*
 * Runs the slot against small fixture tables and a recording actor service, then compares item
 * lists, shown flags and the model view's angle. Loading finishes only when a test calls
 * FinishLoading, except with the fake at the end, which reports it from inside the spawn. Both
 * orders must lead to the same set-up of the preview.
 */
#include "core/create/CreateCustumActorSlot.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/UIModelController_New.h"
#include "services/FaceSlot.h"
#include "services/testing/RecordingActors.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Quaternion.h"
#include "engine/testing/EngineTest.h"
#include "tools/tablebuilder/FixtureTables.h"

namespace {

class ActorSlotTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    tables_
        .Add("GameFaceType", R"([{"key": 1, "Type": "heada", "klass": "humanM", "itemkey": 101},
                                 {"key": 2, "Type": "face", "klass": "humanM", "itemkey": 102},
                                 {"key": 3, "Type": "hair", "klass": "humanM", "itemkey": 999}])")
        .Add("GameFixRewardItem", R"([{"fixstat": 101, "itemkey": 5001}, {"fixstat": 102, "itemkey": 5002},
                                      {"fixstat": 201, "itemkey": 6001}, {"fixstat": 301, "itemkey": 7001}])")
        .Add("GameCharClothesData", R"([{"primaryKey": "0_humanM_0", "body": 201, "arm": 888, "sword": 301}])")
        .Open();
    // Face key 2 and hair key 3 name the rows above. Preset and dimension keep their default 0,
    // which is meant to hit the outfit row "0_humanM_0".
    slot_._klassStr = "humanM";
    slot_._actorDataKey = 1;
    slot_._faceDataKey = 2;
    slot_._hairDataKey = 3;
  }
  void TearDown() override {
    EngineTest::TearDown();
  }
  tablebuilder::FixtureTables tables_;
  RecordingActors actors_;
  // Declared after actors_, so it is destroyed before the object it points at.
  ScopedFace<ActorsFace> actorsFace_{&actors_};
  CreateCustumActorSlot slot_;
};

// Traces each key through two tables: heada 101 to 5001, body 201 to 6001, face 102 to 5002, while
// arm 888 and hair 999 find no reward row and leave no gap.
TEST_F(ActorSlotTest, PresetItemsSkipMissingRows) {
  // heada, body (arm's reward row is missing), face; the hair's reward row is missing.
  EXPECT_EQ(slot_.GetItemKeys(0), std::vector<int>({5001, 6001, 5002}));
  EXPECT_EQ(slot_.GetItemKeys(3), std::vector<int>({5001, 5002}));  // no outfit row
  EXPECT_EQ(slot_.GetWeaponItemKey(WeaponItemType::Sword), 7001);
  // The outfit row gives no bow key, whereas Fist below has no case in the switch at all; both end
  // in -1.
  EXPECT_EQ(slot_.GetWeaponItemKey(WeaponItemType::Bow), -1);
  EXPECT_EQ(slot_.GetWeaponItemKey(WeaponItemType::Fist), -1);
}

TEST_F(ActorSlotTest, WeaponPreviewWearsThePresetPlusTheWeaponAndClearRemovesTheActor) {
  slot_.LoadModel(true);
  ASSERT_TRUE(slot_.HasActor());
  const std::int64_t id = slot_._dummyActor;
  // The socket height is set in the load callback, so it can be checked only after this call.
  actors_.FinishLoading(id);
  EXPECT_FLOAT_EQ(actors_.FindDummy(id)->centreSocketHeight, 0.85f);
  slot_.ChangeWeapon(WeaponItemType::Sword);
  EXPECT_EQ(actors_.FindDummy(id)->itemKeys, std::vector<int>({5001, 6001, 5002, 7001}));
  // Fist resolves to -1 and is not appended, so the list shrinks from four items to three.
  slot_.ChangeWeapon(WeaponItemType::Fist);
  EXPECT_EQ(actors_.FindDummy(id)->itemKeys, std::vector<int>({5001, 6001, 5002}));
  slot_.Clear();
  EXPECT_FALSE(actors_.HasActor(id));
  EXPECT_EQ(slot_._weaponItemType, WeaponItemType::Fist);
  // Clear kept the class and actor data key, which is enough for a new spawn under a new id.
  slot_.LoadModel(true);
  EXPECT_TRUE(slot_.HasActor());
  EXPECT_NE(slot_._dummyActor, id);
}

TEST_F(ActorSlotTest, SetActiveModelShowsAndHidesOnlyAnExistingPreview) {
  slot_.SetActiveModel(true);  // nothing spawned yet: nothing to show
  EXPECT_TRUE(actors_.dummies.empty());
  // Must be set before the load, as Spawn passes this flag to SetVisible.
  slot_._isShow = true;
  slot_.LoadModel(true);
  const std::int64_t id = slot_._dummyActor;
  ASSERT_TRUE(actors_.FindDummy(id)->visible);
  engine::SceneObject* object = actors_.ActorObject(id);
  ASSERT_NE(object, nullptr);
  slot_.SetActiveModel(false);
  EXPECT_FALSE(object->activeSelf());
  EXPECT_TRUE(actors_.FindDummy(id)->visible) << "the object goes, not the model's shown flag";
  slot_.SetActiveModel(true);
  EXPECT_TRUE(object->activeSelf());
  // A base-only load of an existing preview only applies the shown flag.
  slot_._isShow = false;
  slot_.LoadModel(true);
  EXPECT_EQ(slot_._dummyActor, id);
  EXPECT_FALSE(actors_.FindDummy(id)->visible);
}

TEST_F(ActorSlotTest, ShownPreviewHandsItsAnimatorToTheModelViewWithAResetWhenLoaded) {
  auto* controller = engine::SceneObject::Create("modelView")->AddComponent<UIModelController_New>();
  engine::SceneObject* animator = engine::SceneObject::Create("animator");
  // Starts the animator turned by 40 degrees, so that the reset shows in its rotation as well as
  // in the controller's angle.
  animator->transform()->SetLocalRotation(engine::Quaternion::Euler(0.0f, 40.0f, 0.0f));
  slot_._uiModelCtrller = controller;
  slot_._isShow = true;
  slot_.LoadModel(true);
  // The animator has to be there before loading finishes: without one the hand-over returns false
  // and the angle would stay at 180.
  actors_.FindDummy(slot_._dummyActor)->animator = animator->transform();
  ASSERT_FLOAT_EQ(controller->angleY(), 180.0f);
  actors_.FinishLoading(slot_._dummyActor);
  EXPECT_FLOAT_EQ(controller->angleY(), 0.0f);  // reset in CREATE_ACTOR mode
  EXPECT_NEAR(animator->transform()->localRotation().y, 0.0f, 1e-5f);
  // A full reload hands it over without a reset; a hidden preview keeps it.
  controller->OnDrag(engine::Vector2(-50.0f, 0.0f));
  // The angle after the drag is the reference: a hand-over with a reset would bring it back to 0,
  // so equality below shows that none took place.
  const float turned = controller->angleY();
  slot_._isShow = false;
  slot_.LoadModel(false);
  EXPECT_FLOAT_EQ(controller->angleY(), turned);
  slot_._isShow = true;
  slot_.LoadModel(false);
  EXPECT_FLOAT_EQ(controller->angleY(), turned);
  EXPECT_TRUE(slot_.HandAnimatorToController(false));
  // With the controller still set, the missing animator alone makes the hand-over fail.
  actors_.FindDummy(slot_._dummyActor)->animator = nullptr;
  EXPECT_FALSE(slot_.HandAnimatorToController(true));
}

// Actors whose preview parts are at hand: the load finishes inside the spawn.
class LoadedOnSpawnActors : public RecordingActors {
 public:
  // Calls onLoaded before returning, while the slot is still spawning and does not know the id.
  // The animator is set first, because the slot asks for it when it replays the report.
  std::int64_t SpawnDummyActor(const MirelDummyActor& preview) override {
    const std::int64_t id = RecordingActors::SpawnDummyActor(preview);
    FindDummy(id)->animator = animator;
    if (preview.onLoaded) preview.onLoaded(id);
    return id;
  }
  engine::Transform* animator = nullptr;
};

TEST_F(ActorSlotTest, APreviewLoadedInsideItsSpawnIsStillSetUpAndHandedToTheModelView) {
  LoadedOnSpawnActors actors;
  // The slot looks up its actors through ActorsFace::Get, so this scope puts the local fake in
  // place of the fixture's.
  ScopedFace<ActorsFace> face{&actors};
  actors.animator = engine::SceneObject::Create("animator")->transform();
  auto* controller = engine::SceneObject::Create("modelView")->AddComponent<UIModelController_New>();
  ASSERT_FLOAT_EQ(controller->angleY(), 180.0f);
  slot_._uiModelCtrller = controller;
  slot_._isShow = true;
  slot_.LoadModel(true);
  ASSERT_TRUE(slot_.HasActor());
  MirelDummyActor* dummy = actors.FindDummy(slot_._dummyActor);
  // Both this height and the angle of 0 below come from the replay after the spawn; the callback
  // inside it only noted the id.
  EXPECT_FLOAT_EQ(dummy->centreSocketHeight, 0.85f);
  EXPECT_TRUE(dummy->visible);
  EXPECT_FLOAT_EQ(controller->angleY(), 0.0f);  // handed over with a reset
}

}  // namespace
