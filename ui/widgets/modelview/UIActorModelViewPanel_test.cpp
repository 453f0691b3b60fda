/*
 * Tests the actor model panel, its context, its drag turning and the screen view around it against
 * a RecordingActors object that notes calls as text and leaves a load open until it is told to
 * end. A test applies a context, takes the actor id from the panel and then ends the load by hand
 * through FinishLoad, so the states before and after loading can be checked apart. Results are
 * read from the scene objects, the recorded calls and the panel itself. Frames are stepped only
 * where input or a destruction has to be carried out.
 */
#include "ui/widgets/modelview/UIActorModelViewPanel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "core/MirelHelper.h"
#include "data/rows/GameActorData.h"
#include "data/rows/GameUIModelCamera.h"
#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/testing/RecordingActors.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "ui/widgets/modelview/UIModelController.h"
#include "ui/widgets/modelview/UIModelView.h"
#include "ui/widgets/testing/RewardRecords.h"
#include "ui/widgets/testing/WidgetsTestBed.h"

namespace {

using engine::testing::UiTestScene;

// GoogleTest builds a new fixture object for each test, so calls recorded in one test are not
// counted in another.
class UIActorModelViewPanelTest : public widgets_test::WidgetsTestBed {
 protected:
  // The base goes first because the canvas used below comes from it, and the tables are opened
  // before a panel exists that could look up a row.
  void SetUp() override {
    WidgetsTestBed::SetUp();
    // A camera row for one model only: every other model is framed by itself.
    tables.Add("GameActorData", widgets_test::SampleRows("GameActorData"))
        .Add("GameUIModelCamera", R"([{"key": "guard_type0", "object_pos_x": 0.5, "object_pos_y": -1,
            "object_pos_z": 2, "object_rotation_y": 200, "camera_rotation_x": 10, "camera_rotation_y": 180,
            "camera_fov": 25, "camera_pos_x": 0, "camera_pos_y": 1, "camera_pos_z": -4}])")
        .Add("GameCameraShakeData", "[]")
        .Open();
    engine::SceneObject* object = UiTestScene::MakeRect("ModelView", canvas->transform(), {0, 0}, {400, 400})->sceneObject();
    // BuildTemplate is what puts the panel component on the object, so the lookup on the next line
    // has to follow it.
    UIActorModelViewPanel::BuildTemplate(*object);
    panel = object->GetComponent<UIActorModelViewPanel>();
    // A width of 400 leaves 200 on either side of the centre, more than the 140 the drag test
    // moves, so the pointer stays over the image.
    engine::RectTransform::Of(panel->RawImage->sceneObject())->SetSizeDelta({400, 400});
  }
  // Gives a new context on each call, which a test may change freely. Its model has no row in the
  // camera table above, so it takes the automatic framing.
  UIActorModelViewPanel::Context Wolf() {
    UIActorModelViewPanel::Context c;
    c.ActorData = GameActorData::Find(20001);
    c.ModelTemplate = "Monster/wolf";
    c.SetItemKeys({1001});
    return c;
  }
  // Ends a load by calling the callback stored with the spawn. The count check comes first so that
  // operator[] does not make an empty record with nothing to call. The callback stays in the
  // record, so the same id can be finished again, as after a re-dress. A failed assertion leaves
  // only this helper, not the test that called it.
  void FinishLoad(std::int64_t id) {
    ASSERT_TRUE(actors.dummies.count(id));
    actors.dummies[id].onLoaded(id);
  }
  engine::SceneObject* Model(std::int64_t id) { return actors.ModelObject(id); }

  tablebuilder::FixtureTables tables;
  RecordingActors actors;
  // Declared after actors because it holds its address: members are destroyed in reverse order, so
  // the face goes before the object it points to.
  ScopedFace<ActorsFace> actorsFace{&actors};
  UIActorModelViewPanel* panel = nullptr;
  engine::testing::LogCapture quiet;
};

// Covers the path without a camera row: spawn, hidden image, end of load, then framing and
// display. The panel starts with a height of 1.3, so the 1.4 expected below shows that the minimum
// was applied.
TEST_F(UIActorModelViewPanelTest, AMonsterIsFramedInFrontOfTheCameraAndShownOnceLoaded) {
  int finished = 0;
  UIActorModelViewPanel::Context c = Wolf();
  c.OnFinishLoad = [&] { ++finished; };
  panel->ApplyModel(c);
  const std::int64_t id = panel->Actor();
  ASSERT_NE(id, 0);
  EXPECT_EQ(actors.dummies[id].actorType, 2);
  // The image stays off while loading, so the area does not show a picture without its model.
  EXPECT_FALSE(panel->RawImage->enabled());
  FinishLoad(id);
  EXPECT_TRUE(panel->IsCreatedModel());
  EXPECT_TRUE(panel->RawImage->enabled());
  EXPECT_EQ(panel->RawImage->texture(), panel->GetUILayerCamera()->targetTexture());
  EXPECT_EQ(actors.ActorObject(id)->layer(), UIActorModelViewPanel::ModelLayer());
  EXPECT_EQ(actors.ActorObject(id)->transform()->parent(), panel->root->transform());
  // The height is at least 1.4; the distance (1.4 + 1.7) x 1.5 in front.
  EXPECT_FLOAT_EQ(panel->actorModelHeight, 1.4f);
  // The automatic turn is on the model object, not on the actor object above it. The drag test
  // reads its yaw from the actor object instead.
  EXPECT_NEAR(Model(id)->transform()->localEulerAngles().y, 143.0f, 0.01f);
  EXPECT_EQ(actors.Count("SetNaviPosition(" + std::to_string(id)), 1);
  EXPECT_TRUE(actors.Has("SetMoveEnabled(" + std::to_string(id) + ",false)"));
  EXPECT_TRUE(actors.Has("DoIdle(" + std::to_string(id) + ",3,false)"));
  EXPECT_EQ(finished, 1);
}

// A panel whose template gave it no camera has no picture of the model to show.
TEST_F(UIActorModelViewPanelTest, WithoutACameraPictureTheModelAreaShowsNoBlankImage) {
  // Both have to go: the image holds its own reference to the texture, so clearing the camera
  // alone would still leave it something to show.
  panel->UILayerCamera = nullptr;
  panel->RawImage->SetTexture(nullptr);
  panel->ApplyModel(Wolf());
  FinishLoad(panel->Actor());
  EXPECT_TRUE(panel->IsCreatedModel());
  EXPECT_FALSE(panel->RawImage->enabled());
}

TEST_F(UIActorModelViewPanelTest, AContextAppliedWhileLoadingDropsTheDummyBeingLoaded) {
  panel->ApplyModel(Wolf());
  const std::int64_t first = panel->Actor();
  // Copied before the second ApplyModel, which removes the first dummy, so that the callback can
  // still be called afterwards as a late load would call it.
  const std::function<void(std::int64_t)> lateLoad = actors.dummies[first].onLoaded;
  panel->ApplyModel(Wolf());
  const std::int64_t second = panel->Actor();
  // Different ids let the panel tell a late load of the first dummy from the load it is waiting
  // for.
  EXPECT_NE(first, second);
  EXPECT_TRUE(actors.Has("RemoveDummyActor(" + std::to_string(first) + ")"));
  // The dropped dummy's late load shows nothing.
  lateLoad(first);
  EXPECT_FALSE(panel->IsCreatedModel());
  EXPECT_FALSE(panel->RawImage->enabled());
  FinishLoad(second);
  EXPECT_TRUE(panel->IsCreatedModel());
}

// The same id and a spawn count still at one show that the actor was changed in place. The new
// look goes through re-equipping, the enchant level and a parts load, and the callback waits for
// that load.
TEST_F(UIActorModelViewPanelTest, ANewContextReDressesTheShownModelAndRunsItsCallbackOnceAfterTheReload) {
  panel->ApplyModel(Wolf());
  const std::int64_t id = panel->Actor();
  FinishLoad(id);
  int finished = 0;
  UIActorModelViewPanel::Context c = Wolf();
  c.SetItemKeys({1001, 1002}, {{0xff0000ffu}});
  c.WeaponEnchantLv = 7;
  c.OnFinishLoad = [&] { ++finished; };
  panel->ApplyModel(c);
  EXPECT_EQ(panel->Actor(), id);
  EXPECT_EQ(actors.Count("SpawnDummyActor"), 1);
  // The 2 matches the number of item keys in the new context; the first context had one.
  EXPECT_TRUE(actors.Has("ReEquip(" + std::to_string(id) + ",2)"));
  EXPECT_TRUE(actors.Has("SetEnchantLevel(" + std::to_string(id) + ",7)"));
  EXPECT_TRUE(actors.Has("LoadAsyncModelParts(" + std::to_string(id) + ")"));
  EXPECT_EQ(finished, 0);
  // The load is ended twice on purpose: a callback kept after its first run would bring the count
  // to 2.
  FinishLoad(id);
  FinishLoad(id);
  EXPECT_EQ(finished, 1);
}

// A model with a camera row of its file name stands and is seen as the row
// says: no automatic framing, no turn.
TEST_F(UIActorModelViewPanelTest, AModelWithACameraRowIsPlacedAndSeenAsTheRowSays) {
  // Checks the fixture first, so that a failed lookup is not mistaken for wrong placement. The
  // name guard with type 0 finds the key guard_type0, and the context's Npc/Guard has to lead to
  // the same row without its folder and capital letter.
  ASSERT_NE(GameUIModelCamera::Find_Single(NullableString("guard"), 0), nullptr);
  UIActorModelViewPanel::Context guard = Wolf();
  guard.ModelTemplate = "Npc/Guard";
  panel->ApplyModel(guard);
  const std::int64_t id = panel->Actor();
  FinishLoad(id);
  engine::Transform* dummy = actors.ActorObject(id)->transform();
  EXPECT_NEAR(dummy->localPosition().x, 0.5f, 1e-4f);
  EXPECT_NEAR(dummy->localPosition().y, -1.0f, 1e-4f);
  EXPECT_NEAR(dummy->localPosition().z, 2.0f, 1e-4f);
  // The row's rotation of 200 goes to the actor object while the model below it keeps a yaw of 0,
  // the reverse of automatic framing, which turns the model by 143.
  EXPECT_NEAR(dummy->eulerAngles().y, 200.0f, 0.01f);
  engine::Camera* camera = panel->GetUILayerCamera();
  EXPECT_FLOAT_EQ(camera->fieldOfView(), 25.0f);
  EXPECT_NEAR(camera->transform()->eulerAngles().x, 10.0f, 0.01f);
  EXPECT_NEAR(camera->transform()->eulerAngles().y, 180.0f, 0.01f);
  EXPECT_NEAR(camera->transform()->localPosition().y, 1.0f, 1e-4f);
  EXPECT_NEAR(camera->transform()->localPosition().z, -4.0f, 1e-4f);
  EXPECT_EQ(actors.Count("SetNaviPosition(" + std::to_string(id)), 0);
  EXPECT_NEAR(Model(id)->transform()->localEulerAngles().y, 0.0f, 0.01f);
}

// The fixed yaw replaces the automatic 143 degrees. It belongs to the panel and not to the
// context, so unloading must not reset it. SetModelYaw returns the panel, which allows the chained
// call.
TEST_F(UIActorModelViewPanelTest, AFixedYawHoldsForEveryLaterModel) {
  panel->SetModelYaw(30)->ApplyModel(Wolf());
  FinishLoad(panel->Actor());
  EXPECT_NEAR(Model(panel->Actor())->transform()->localEulerAngles().y, 30.0f, 0.01f);
  panel->UnloadActorModel();
  panel->ApplyModel(Wolf());
  FinishLoad(panel->Actor());
  EXPECT_NEAR(Model(panel->Actor())->transform()->localEulerAngles().y, 30.0f, 0.01f);
}

// The whole path is used, from simulated input through the event trigger to UIModelController, so
// a frame is stepped after each move to let the events be delivered.
TEST_F(UIActorModelViewPanelTest, DraggingRightTurnsTheModelAndASecondFingerStopsIt) {
  panel->ApplyModel(Wolf());
  const std::int64_t id = panel->Actor();
  FinishLoad(id);
  engine::SceneObject* model = actors.ActorObject(id);
  const float startYaw = model->transform()->eulerAngles().y;
  const engine::Vector2 centre = UiTestScene::CentreOf(engine::RectTransform::Of(panel->RawImage->sceneObject()));
  input.Press(centre);
  frames.Step();
  for (int step = 1; step <= 9; ++step) {
    input.MoveTo({centre.x + 10.0f * step, centre.y});
    frames.Step();
  }
  // Dragging right lowers the yaw, so the turn is start minus current. Adding 720 before fmod
  // keeps the value positive: from 10 to 280 degrees gives 10 - 280 + 720 = 450, which wraps to
  // 90.
  const float turned = std::fmod(startYaw - model->transform()->eulerAngles().y + 720.0f, 360.0f);
  // Nine moves of 10 pixels make 90 degrees at one degree per pixel. The tolerance of 10.5 allows
  // for one move being used up in starting the drag, which would leave 80.
  EXPECT_NEAR(turned, 90.0f, 10.5f);
  const float afterOne = model->transform()->eulerAngles().y;
  // A second finger: no turning until one is lifted.
  input.Press(centre, 1);
  frames.Step();
  // The second pointer has to move far enough to begin its own drag, since the controller counts
  // pointers from BeginDrag and not from the press.
  input.MoveTo({centre.x + 40.0f, centre.y + 40.0f}, 1);
  frames.Step();
  // This moves the first finger, which did turn the model before, so an unchanged yaw shows that
  // the second one blocks it.
  input.MoveTo({centre.x + 140.0f, centre.y});
  frames.Step();
  EXPECT_NEAR(model->transform()->eulerAngles().y, afterOne, 0.01f);
  input.Release(1);
  input.Release();
  frames.Step();
}

// Unloading has to undo what showing did to the actor's object, because the object belongs to the
// actors' subsystem and outlives its time in the panel.
TEST_F(UIActorModelViewPanelTest, UnloadingGivesTheDummyBackAndTheContextClearsToWhite) {
  panel->ApplyModel(Wolf());
  const std::int64_t id = panel->Actor();
  FinishLoad(id);
  panel->SetDoEmotion(9);
  EXPECT_TRUE(actors.Has("DoEmotion(" + std::to_string(id) + ",9,true,)"));
  engine::SceneObject* object = actors.ActorObject(id);
  panel->UnloadActorModel();
  EXPECT_EQ(panel->Actor(), 0);
  EXPECT_TRUE(actors.Has("RemoveDummyActor(" + std::to_string(id) + ")"));
  EXPECT_FALSE(object->activeSelf());
  EXPECT_EQ(object->layer(), MirelHelper::CharacterLayer);
  // With no dummy left the call must do nothing, so the count stays at the one emotion played
  // before unloading.
  panel->SetDoEmotion(9);
  EXPECT_EQ(actors.Count("DoEmotion"), 1);

  UIActorModelViewPanel::Context c = Wolf();
  c.HairColor = engine::Color(0, 0, 0, 1);
  c.Clear();
  EXPECT_TRUE(c.ItemKeys().empty());
  EXPECT_EQ(c.HairColor, engine::Color(1, 1, 1, 1));
  EXPECT_EQ(c.SkinColor, engine::Color(1, 1, 1, 1));
  EXPECT_EQ(c.ActorData, nullptr);
}

// The actors' subsystem keeps each actor's object under a root object of
// its own, and pools the actor by it: an unloaded actor goes back there,
// and one shown when the panel is destroyed leaves before it, so neither
// the model root nor the actor goes with the other.
TEST_F(UIActorModelViewPanelTest, TheShownActorGoesBackUnderItsOwnRootObject) {
  engine::SceneObject* home = engine::SceneObject::Create("actorRootObj");
  // The destroying pass comes last because the fixture's panel cannot be used after it.
  for (bool destroyPanel : {false, true}) {
    SCOPED_TRACE(destroyPanel ? "panel destroyed" : "model unloaded");
    panel->ApplyModel(Wolf());
    const std::int64_t id = panel->Actor();
    engine::Ref<engine::SceneObject> object = actors.ActorObject(id);
    // Done before the load ends, because the panel notes an actor's parent when it moves the
    // object under its model root.
    object->transform()->SetParent(home->transform(), false);
    FinishLoad(id);
    ASSERT_EQ(object->transform()->parent(), panel->root->transform());
    // References are used for what may be destroyed, since they turn null with their object and
    // can be tested afterwards. The raw panelObject is read again only in the pass that keeps the
    // panel.
    engine::Ref<engine::SceneObject> modelRoot = panel->root;
    engine::SceneObject* panelObject = panel->sceneObject();
    const int warned = quiet.Count(engine::LogLevel::Warning, "SetParent");
    if (destroyPanel) {
      engine::Object::Destroy(panelObject);
    } else {
      panel->UnloadActorModel();
    }
    frames.Step();
    ASSERT_TRUE(object);
    EXPECT_EQ(object->transform()->parent(), home->transform());
    EXPECT_TRUE(actors.Has("RemoveDummyActor(" + std::to_string(id) + ")"));
    // Compared with the count taken just before, so warnings from earlier steps do not matter and
    // only the move back home is judged.
    EXPECT_EQ(quiet.Count(engine::LogLevel::Warning, "SetParent"), warned);
    if (destroyPanel) {
      EXPECT_FALSE(modelRoot);
    } else {
      EXPECT_EQ(modelRoot->transform()->parent(), panelObject->transform());
    }
  }
}

// Follows a look from a live actor into a context and on into the spawn. The model template is not
// part of the look: it comes from the actor data row found by key 20001.
TEST_F(UIActorModelViewPanelTest, AContextCopiesALiveActorsLookAndTheCaptionReachesTheSpawn) {
  MirelDummyActor look;
  look.itemKeys = {1001, 1002};
  look.equipColors = {{0xff0000ffu}, {}};
  look.actorDataKey = 20001;
  look.hair = engine::Color(0.5f, 0.25f, 0, 1);
  look.enchantLevel = 7;
  actors.looks[42] = look;

  UIActorModelViewPanel::Context c;
  EXPECT_FALSE(c.SetActor(41));  // no such actor: nothing changes
  EXPECT_EQ(c.HairColor, engine::Color(1, 1, 1, 1));
  ASSERT_TRUE(c.SetActor(42));
  EXPECT_EQ(c.ItemKeys(), (std::vector<int>{1001, 1002}));
  EXPECT_EQ(c.ItemColorList()[0], (std::vector<std::uint32_t>{0xff0000ffu}));
  // The second item has no colours but keeps an empty entry, so colours and item keys still match
  // by index.
  EXPECT_TRUE(c.ItemColorList()[1].empty());
  ASSERT_NE(c.ActorData, nullptr);
  EXPECT_EQ(c.ActorData->key, 20001);
  EXPECT_EQ(c.ModelTemplate, "Monster/wolf");
  EXPECT_EQ(c.HairColor, engine::Color(0.5f, 0.25f, 0, 1));
  EXPECT_EQ(c.WeaponEnchantLv, 7);

  panel->SetNpcTypeStringKey("npc_type_merchant")->ApplyModel(c);
  const std::int64_t id = panel->Actor();
  ASSERT_TRUE(actors.dummies.count(id));
  EXPECT_EQ(actors.dummies[id].npcTypeStringKey, "npc_type_merchant");
  EXPECT_EQ(actors.dummies[id].equipColors, c.ItemColorList());
}

TEST_F(UIActorModelViewPanelTest, InventoryItemsGiveTheirKeysAndACopyOfTheirDyes) {
  auto item = [](int key, std::vector<std::uint32_t> colors) {
    KVNF::InvenItem record = widgets_test::Record(key, 1);
    for (std::uint32_t color : colors) record.mutable_item()->add_color(color);
    auto copy = std::make_shared<KVNFCopyClass::InvenItem>();
    copy->CopyEx(record);
    return copy;
  };
  UIActorModelViewPanel::Context c;
  // Set first to show that the inventory overload replaces earlier keys: 9 must be gone from the
  // result.
  c.SetItemKeys({9});
  c.SetItemKeys(std::vector<std::shared_ptr<KVNFCopyClass::InvenItem>>{item(1001, {1u, 2u}), item(1002, {})});
  EXPECT_EQ(c.ItemKeys(), (std::vector<int>{1001, 1002}));
  EXPECT_EQ(c.ItemColorList(), (std::vector<std::vector<std::uint32_t>>{{1u, 2u}, {}}));
}

// The screen's model view loads its model while the screen is shown and
// unloads it when the screen hides; the model asked for while hidden waits
// for the next show.
TEST_F(UIActorModelViewPanelTest, TheModelViewLoadsWithItsScreenAndUnloadsWhenItHides) {
  engine::SceneObject* screen = UiTestScene::MakeRect("Screen", canvas->transform(), {0, 0}, {800, 600})->sceneObject();
  engine::SceneObject* area = UiTestScene::MakeRect("ModelArea", screen->transform(), {0, 0}, {400, 400})->sceneObject();
  UIModelView* view = UIModelView::Build(*area);
  ASSERT_NE(view->Panel(), nullptr);
  // The area is 400 by 400 and the image is not resized here, so these sizes come from the
  // template's own layout.
  const engine::Rect picture = engine::RectTransform::Of(view->Panel()->RawImage->sceneObject())->rect();
  EXPECT_FLOAT_EQ(picture.width, 400.0f) << "the model's picture covers its area";
  EXPECT_FLOAT_EQ(picture.height, 400.0f);
  view->Show(Wolf());
  const std::int64_t first = view->Panel()->Actor();
  ASSERT_NE(first, 0);
  FinishLoad(first);
  EXPECT_TRUE(view->Panel()->IsCreatedModel());

  // Hiding the parent screen is enough: the view on the area below gets OnDisable and unloads, but
  // keeps its context for the next show.
  screen->SetActive(false);
  EXPECT_TRUE(actors.Has("RemoveDummyActor(" + std::to_string(first) + ")"));
  EXPECT_EQ(view->Panel()->Actor(), 0);
  screen->SetActive(true);
  const std::int64_t second = view->Panel()->Actor();
  EXPECT_NE(second, 0) << "shown again, the screen loads its model again";
  EXPECT_NE(second, first);

  screen->SetActive(false);
  // Without this Clear the context kept from the first Show would also load a model on the next
  // show, and the test could not tell which call had caused it.
  view->Clear();
  view->Show(Wolf());
  EXPECT_EQ(view->Panel()->Actor(), 0) << "a hidden screen loads nothing";
  screen->SetActive(true);
  EXPECT_NE(view->Panel()->Actor(), 0);

  view->Clear();
  EXPECT_FALSE(view->HasModel());
  // The off and on cycle runs OnEnable again, which has no context left to apply.
  screen->SetActive(false);
  screen->SetActive(true);
  EXPECT_EQ(view->Panel()->Actor(), 0) << "a cleared view loads nothing when shown";
}

}  // namespace
