// The edit mode's touch router over a land with a table and a game
// machine, seen from straight above: a screen pixel (x, y) lies over the
// world point (x / 100, z = y / 100).

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Bounds.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/FrameDriver.h"
#include "engine/testing/UiTestScene.h"
#include "features/privateland/data/DataPlacementObject.h"
#include "features/privateland/data/ObjectToolDataCache.h"
#include "features/privateland/data/PrivateLandMain.h"
#include "features/privateland/data/SourcePrivateLandInformation.h"
#include "features/privateland/data/TargetInformation.h"
#include "features/privateland/scene/geometry/ObjectViewSettingData.h"
#include "features/privateland/scene/interaction/CameraMove.h"
#include "features/privateland/scene/interaction/CameraZoomInOut.h"
#include "features/privateland/scene/interaction/EditTouchControl.h"
#include "features/privateland/scene/interaction/ObjectDrag.h"
#include "features/privateland/scene/interaction/ObjectSelect.h"
#include "features/privateland/scene/interaction/ObjectViewPicking.h"
#include "features/privateland/scene/interaction/PrivateLandInteract.h"
#include "features/privateland/scene/interaction/SelectObjectDragTargetWait.h"
#include "features/privateland/scene/interaction/SelectObjectMoveTile.h"
#include "features/privateland/scene/view/CapsuleView.h"
#include "features/privateland/scene/view/ObjectView.h"
#include "features/privateland/scene/view/View.h"
#include "features/privateland/testing/PrivateLandTestBed.h"
#include "net/connector/records/control.pb.h"
#include "net/connector/records/housing_exchange.pb.h"
#include "net/session/model/Shortcut.h"
#include "services/testing/RecordingInputCamera.h"
#include "services/testing/RecordingTutorials.h"
#include "features/privateland/scene/interaction/TutorialMoves.h"

namespace {

using Bed = PrivateLandTestBed;
using Data::PrivateLand::Main;
using engine::TouchPhase;
using PrivateLand::CapsuleView;
using PrivateLand::ObjectView;
using PrivateLand::View;
using namespace PrivateLand::Interaction;

constexpr float kPixels = 100.0f;

void PutSettings() {
  using Cache = Data::PrivateLand::ObjectToolDataCache;
  auto land = PrivateLand::ObjectViewSettingData::FromJson(R"({
    "SpaceUsing": {"center": {"x": 0, "y": 0, "z": 0}, "size": {"x": 16, "y": 0, "z": 16}},
    "TilePanels": [{"Id": 1, "Postion": {"x": 0, "y": 0, "z": 0}, "EulerAngles": {"x": 0, "y": 0, "z": 0},
                    "Size": {"x": 16, "y": 16}}]})");
  auto box = PrivateLand::ObjectViewSettingData::FromJson(R"({
    "SpaceUsing": {"center": {"x": 0, "y": 1, "z": 0}, "size": {"x": 2, "y": 2, "z": 2}}})");
  Cache::Put("landcap/landcap", std::make_shared<const PrivateLand::ObjectViewSettingData>(*land));
  Cache::Put("table_a", std::make_shared<const PrivateLand::ObjectViewSettingData>(*box));
  Cache::Put("machine_a", std::make_shared<const PrivateLand::ObjectViewSettingData>(*box));
}

KVNF::Housing_Structure OnTile(std::int32_t id, std::int32_t key, int x, int z) {
  KVNF::Housing_Structure s = Bed::Structure(id, key, 1);
  s.set_parentnode(1);
  s.mutable_localtileindex()->set_x(x);
  s.mutable_localtileindex()->set_z(z);
  return s;
}

MirelTouch Touch(int finger, TouchPhase phase, float x, float y) {
  MirelTouch t;
  t.fingerId = finger;
  t.phase = phase;
  t.position = engine::Vector3(x, y, 0);
  return t;
}

class PrivateLandInteractTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    View::ResetForTests();
    PutSettings();
    engine::SceneObject* root = bed_.LoadCapsuleRoot();
    camera_.screenPointToRay = [](const engine::Vector3& screen) {
      return std::optional<engine::Ray>(
          engine::Ray({screen.x / kPixels, 20.0f, screen.y / kPixels}, {0.0f, -1.0f, 0.0f}));
    };
    bed_.EnterWith({OnTile(5, Bed::kTable, 2, 3), OnTile(8, Bed::kMachine, 10, 10)});
    capsule_ = CapsuleView::AttachTo(*root, Bed::kCapsule);
    ASSERT_NE(capsule_, nullptr);
    View::SetEditingObject(capsule_->RootObjectView());
    StartEditing();
    router_ = PrivateLandInteract::OfView();
    ASSERT_NE(router_, nullptr);
    Core::Shortcut::Shortcut::RegisterNodeType<Shortcut::PrivateLand::SelectObjectDragTargetWait>();
    Core::Shortcut::Shortcut::RegisterNodeType<Shortcut::PrivateLand::SelectObjectMoveTile>();
  }
  void TearDown() override {
    View::ResetForTests();
    Main::ClearState();
    Data::PrivateLand::ObjectToolDataCache::Clear();
    EngineTest::TearDown();
  }

  void StartEditing() {
    KVNF::PCControlPrivateStage_State start;
    start.mutable_default_info()->set_friend_guid(Bed::kPlayerGuid);
    start.set_state(1);
    Data::PrivateLand::SourcePrivateLandInformation::Get().Set(&start).Update();
    ASSERT_TRUE(Main::Information()->IsEditing);
  }

  // The screen point over an object's middle.
  engine::Vector3 Over(std::int32_t id) const {
    const engine::Vector3 p = capsule_->GetObjectViewByObjectId(id)->transform()->position();
    return {p.x * kPixels, p.z * kPixels, 0};
  }

  void Frame(std::vector<MirelTouch> touches) { router_->Process(touches, false); }
  void Tap(const engine::Vector3& at) {
    Frame({Touch(0, TouchPhase::Began, at.x, at.y)});
    Frame({Touch(0, TouchPhase::Ended, at.x, at.y)});
  }
  std::vector<const KVNF::cs_housing_action_req*> Requests() const {
    return bed_.connector.SentOf<KVNF::cs_housing_action_req>();
  }

  Bed bed_;
  RecordingInputCamera camera_;
  ScopedFace<InputCameraFace> cameraFace_{&camera_};
  RecordingTutorials tutorials_;
  ScopedFace<TutorialsFace> tutorialsFace_{&tutorials_};
  CapsuleView* capsule_ = nullptr;
  PrivateLandInteract* router_ = nullptr;
};

TEST_F(PrivateLandInteractTest, ATapSelectsTheObjectUnderTheFingerAndNothingWhileOneIsSelected) {
  EXPECT_EQ(router_, PrivateLandInteract::OfView()) << "one router for the view";
  Tap({-900, -900, 0});
  EXPECT_FALSE(Main::SelectPlacement()) << "nothing under the finger";
  Tap(Over(5));
  ASSERT_TRUE(Main::SelectPlacement());
  EXPECT_EQ(Main::SelectPlacement()->ObjectId, 5);
  EXPECT_FALSE(router_->ExistsEnableState()) << "every state ends with the last finger";
  EXPECT_EQ(router_->TouchesCount(), 0);
  Tap(Over(8));
  EXPECT_EQ(Main::SelectPlacement()->ObjectId, 5) << "a tap while an object is selected selects nothing";
}

// Touch rays meet an object's pick box, the part of its using box its
// model fills: beside a small model, inside the using box, a tap selects
// nothing and a finger drags nothing.
TEST_F(PrivateLandInteractTest, TouchesMeetTheModelsPickBoxNotTheWholeUsingBox) {
  ObjectView* table = capsule_->GetObjectViewByObjectId(5);
  engine::SceneObject* model = engine::SceneObject::Create("small_table");
  model->AddComponent<engine::MeshRenderer>()->SetLocalBounds(engine::Bounds({0, 0.1f, 0}, {0.2f, 0.2f, 0.2f}));
  table->LoadView(model);
  const engine::Vector3 beside = Over(5) + engine::Vector3(40, 40, 0);
  Tap(beside);
  EXPECT_FALSE(Main::SelectPlacement()) << "0.4 off the middle is inside the using box but beside the model";
  Tap(Over(5));
  ASSERT_TRUE(Main::SelectPlacement());
  EXPECT_EQ(Main::SelectPlacement()->ObjectId, 5);
  Frame({Touch(0, TouchPhase::Began, beside.x, beside.y)});
  EXPECT_FALSE(router_->IsEnableState<ObjectDrag>()) << "a finger beside the model does not grab it";
  Frame({Touch(0, TouchPhase::Ended, beside.x, beside.y)});
  Frame({Touch(0, TouchPhase::Began, Over(5).x, Over(5).y)});
  EXPECT_TRUE(router_->IsEnableState<ObjectDrag>());
  Frame({Touch(0, TouchPhase::Ended, Over(5).x, Over(5).y)});
}

TEST_F(PrivateLandInteractTest, TouchesOverTheUiAndAThirdFingerGetNoSlot) {
  engine::EventSystem* events = engine::testing::UiTestScene::MakeEventSystem();
  ASSERT_NE(events, nullptr);
  engine::Canvas* canvas = engine::testing::UiTestScene::MakeCanvas("Canvas");
  engine::testing::UiTestScene::MakeImage("button", canvas->transform(), {0, 0}, {100, 100});
  const engine::Vector3 table = Over(5);
  // The screen is 1920 x 1080 with the button in its middle.
  Frame({Touch(0, TouchPhase::Began, 960, 540)});
  EXPECT_EQ(router_->TouchesCount(), 0) << "began over the button";
  Frame({Touch(0, TouchPhase::Moved, 1260, 540)});
  Frame({Touch(0, TouchPhase::Ended, table.x, table.y)});
  EXPECT_FALSE(Main::SelectPlacement()) << "neither pans nor selects";

  Frame({Touch(1, TouchPhase::Began, 400, 400), Touch(2, TouchPhase::Began, 500, 400),
         Touch(3, TouchPhase::Began, 600, 400)});
  EXPECT_EQ(router_->TouchesCount(), 2);
  EXPECT_EQ(router_->EnableTouchIds(), (std::array<int, 2>{1, 2})) << "the third finger is ignored";
}

TEST_F(PrivateLandInteractTest, AFingerPansTheCameraOnlyAfterMovingMoreThanThirtyPixels) {
  View* view = View::instance();
  view->SetCameraTargetDistance(8.0f);
  view->CameraMoveImmediate();
  view->SetCameraTargetLookupPosition(engine::Vector3(0, 0, 0));
  Frame({Touch(0, TouchPhase::Began, 100, 100)});
  Frame({Touch(0, TouchPhase::Moved, 130, 100)});
  EXPECT_FALSE(router_->IsEnableState<CameraMove>()) << "exactly 30 pixels";
  Frame({Touch(0, TouchPhase::Moved, 130.01f, 100)});
  ASSERT_TRUE(router_->IsEnableState<CameraMove>());
  // 50 pixels to the right at distance 8: 50 / (400 / 8) = 1 unit back along x.
  Frame({Touch(0, TouchPhase::Moved, 180.01f, 100)});
  EXPECT_NEAR(view->CameraTargetLookupPosition().x, -1.0f - 0.01f / 50.0f, 1e-4);
  // Far beyond the land: held over its 16 x 16 tiles (8 x 8 units).
  Frame({Touch(0, TouchPhase::Moved, 100000, -100000)});
  EXPECT_NEAR(view->CameraTargetLookupPosition().x, -4.0f, 1e-4);
  EXPECT_NEAR(view->CameraTargetLookupPosition().z, 4.0f, 1e-4);
  Frame({Touch(0, TouchPhase::Ended, 100000, -100000)});
  EXPECT_FALSE(router_->ExistsEnableState());
  EXPECT_FALSE(Main::SelectPlacement()) << "a pan selects nothing";
}

TEST_F(PrivateLandInteractTest, APinchZoomsBeyondSixtyPixelsAndTheWheelZoomsAtOnce) {
  View* view = View::instance();
  view->SetCameraTargetDistance(20.0f);
  Frame({Touch(0, TouchPhase::Began, 100, 100), Touch(1, TouchPhase::Began, 200, 100)});
  Frame({Touch(0, TouchPhase::Moved, 70, 100), Touch(1, TouchPhase::Moved, 230, 100)});
  EXPECT_FALSE(router_->IsEnableState<CameraZoomInOut>()) << "exactly 60 pixels";
  Frame({Touch(0, TouchPhase::Moved, 60, 100), Touch(1, TouchPhase::Moved, 240, 100)});
  ASSERT_TRUE(router_->IsEnableState<CameraZoomInOut>());
  EXPECT_NEAR(view->CameraTargetDistance(), 20.0f - 20.0f * 0.05f, 1e-4) << "spreading brings the camera closer";
  EXPECT_NEAR(router_->PairTouch().Angle.Now, 90.0f, 1e-3) << "the line from the second to the first finger";
  Frame({Touch(0, TouchPhase::Ended, 60, 100), Touch(1, TouchPhase::Ended, 240, 100)});
  EXPECT_FALSE(router_->ExistsEnableState());

  MirelTouch wheel;
  wheel.eExtType = MirelTouch::eEXT_TYPE::eScroll;
  wheel.deltaPos = engine::Vector3(0, 0.5f, 0);
  const float before = view->CameraTargetDistance();
  Frame({wheel});
  EXPECT_NEAR(view->CameraTargetDistance(), before - 5.0f, 1e-4);
  EXPECT_FALSE(router_->IsEnableState<CameraZoomInOut>());
}

TEST_F(PrivateLandInteractTest, CancelledTouchesFreeTheirSlots) {
  for (int finger : {0, 1}) {
    Frame({Touch(finger, TouchPhase::Began, 100, 100)});
    Frame({Touch(finger, TouchPhase::Canceled, 100, 100)});
  }
  EXPECT_EQ(router_->TouchesCount(), 0);
  EXPECT_FALSE(Main::SelectPlacement()) << "a cancelled touch selects nothing";
  Tap(Over(5));
  ASSERT_TRUE(Main::SelectPlacement()) << "touch still works after two cancels";
}

TEST_F(PrivateLandInteractTest, ATouchOnTheSelectedObjectDragsItTileByTile) {
  std::vector<engine::Vector3> asked;
  router_->Hooks().moveQuery = [&](ObjectView& object, const engine::Vector3& delta, float rotate) {
    EXPECT_EQ(object.ObjectId(), 5);
    EXPECT_EQ(rotate, 0.0f);
    asked.push_back(delta);
    return std::optional<DragMove>(DragMove{engine::Vector3Int(4, 0, 3), false});
  };
  Tap(Over(5));
  ASSERT_TRUE(Main::SelectPlacement());
  const engine::Vector3 at = Over(5);
  Frame({Touch(0, TouchPhase::Began, at.x + 10, at.y)});
  ASSERT_TRUE(router_->IsEnableState<ObjectDrag>());
  EXPECT_NEAR(router_->GetState<ObjectDrag>()->Offset().x, 0.1f, 1e-4) << "the grab point";
  EXPECT_EQ(router_->GetState<ObjectDrag>()->DragCollider()->sceneObject()->name(), "dragCollider");
  Frame({Touch(0, TouchPhase::Moved, at.x + 59, at.y + 49)});
  EXPECT_TRUE(asked.empty()) << "less than half a unit on every axis";
  EXPECT_FALSE(router_->IsEnableState<CameraMove>()) << "a drag does not pan";
  Frame({Touch(0, TouchPhase::Moved, at.x + 110, at.y)});
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_NEAR(asked[0].x, 1.0f, 1e-4);
  EXPECT_EQ(Main::SelectPlacement()->ViewLocalTilePosition, engine::Vector3Int(4, 0, 3));
  Frame({Touch(0, TouchPhase::Ended, at.x + 110, at.y)});
  EXPECT_FALSE(router_->ExistsEnableState());
  const engine::Vector3 table = capsule_->GetObjectViewByObjectId(5)->transform()->position();
  EXPECT_NEAR(View::instance()->CameraTargetLookupPosition().x, table.x, 1e-4) << "the camera follows the object";
  // The drag plane stays with the object after edit mode, but only the
  // drag's own rays meet it: the casts of play (the player's controller,
  // the ground and character picks) pass it.
  engine::RaycastHit hit;
  EXPECT_FALSE(engine::Physics::Raycast(engine::Vector3(table.x + 20, 10, table.z + 20), {0, -1, 0}, hit))
      << "no 1000-unit floor left in the land";
}

TEST_F(PrivateLandInteractTest, ARunningMachineIsNeitherDraggedNorErased) {
  Main::GetCurrentCapsuleObject(8)->ViewGameMachineState = 0;
  Tap(Over(8));
  ASSERT_TRUE(Main::SelectPlacement());
  const engine::Vector3 at = Over(8);
  Frame({Touch(0, TouchPhase::Began, at.x, at.y)});
  EXPECT_FALSE(router_->IsEnableState<ObjectDrag>());
  EXPECT_EQ(bed_.TopMessageKeys(), std::vector<std::string>{"housing_sysmsg_49"});
  Frame({Touch(0, TouchPhase::Ended, at.x, at.y)});

  Main::SelectDissolve();
  bool eraser = true;
  router_->Hooks().eraserMode = [&] { return std::optional<bool>(eraser); };
  router_->Hooks().setEraserMode = [&](bool on) { eraser = on; };
  bed_.hud.calls.clear();
  Tap(Over(8));
  EXPECT_TRUE(Requests().empty()) << "the running machine stays";
  EXPECT_EQ(bed_.TopMessageKeys(), std::vector<std::string>{"housing_sysmsg_49"});
  Tap(Over(5));
  ASSERT_EQ(Requests().size(), 1u);
  EXPECT_EQ(Requests()[0]->del_housing_data_size(), 1);
  EXPECT_EQ(Requests()[0]->del_housing_data(0), 5);
  EXPECT_FALSE(Main::SelectPlacement()) << "the eraser takes back, it does not select";
  EXPECT_TRUE(eraser);
  Tap({-900, -900, 0});
  EXPECT_FALSE(eraser) << "a tap on empty ground ends eraser mode";
}

TEST_F(PrivateLandInteractTest, EditModeLendsTheTouchesToTheRouterAndGivesThemBack) {
  bool asked = false;
  EditModeHooks hooks;
  hooks.eraserMode = [&] {
    asked = true;
    return std::optional<bool>(false);
  };
  router_->Hooks().moveQuery = [](ObjectView&, const engine::Vector3&, float) { return std::optional<DragMove>(); };
  router_->Hooks().eraserMode = [] { return std::optional<bool>(true); };  // left from an earlier edit
  EditTouchControl control(hooks);
  control.Install();
  ASSERT_TRUE(camera_.touchedScreenHandler);
  ASSERT_TRUE(router_->Hooks().eraserMode) << "the router has the edit mode's hooks at once";
  router_->Hooks().eraserMode();
  EXPECT_TRUE(asked);
  std::vector<MirelTouch> touches{Touch(0, TouchPhase::Began, 1, 1)};
  camera_.touchedScreenHandler(touches, false);
  EXPECT_EQ(router_->TouchesCount(), 1) << "the view's router took the touch";
  control.Release();
  EXPECT_FALSE(camera_.touchedScreenHandler) << "the play touch control's again";
  EXPECT_FALSE(router_->Hooks().eraserMode) << "no edit panel once edit mode ends";
  EXPECT_FALSE(router_->Hooks().moveQuery);
  camera_.calls.clear();
  control.Release();
  EXPECT_TRUE(camera_.calls.empty()) << "a handler it did not set is left alone";
}

TEST_F(PrivateLandInteractTest, TheTutorialMoveWalksTheObjectTileByTileAndEndsOnTheTarget) {
  engine::testing::FrameDriver frames;
  Tap(Over(5));
  ASSERT_TRUE(Main::SelectPlacement());
  bool ended = false;
  auto node = Shortcut::PrivateLand::SelectObjectMoveTile::Get();
  node->Set(2, 6, 0, 3).SetOnEnd([&](Core::Shortcut::INode&) { ended = true; });
  node->Execute();
  frames.StepSeconds(1.0);
  const engine::Vector3Int halfWay = Main::SelectPlacement()->ViewLocalTilePosition;
  EXPECT_GE(halfWay.x, 3);
  EXPECT_LE(halfWay.x, 5) << "passing the tiles between";
  EXPECT_FALSE(ended);
  frames.StepSeconds(1.2);
  EXPECT_TRUE(ended);
  EXPECT_EQ(Main::SelectPlacement() ? Main::SelectPlacement()->LocalTilePosition : engine::Vector3Int(),
            engine::Vector3Int(2, 0, 3)) << "stored until the server answers";
  ASSERT_FALSE(Requests().empty()) << "the edit is saved for the time being";
  EXPECT_EQ(Requests().back()->action(), 4);
}

TEST_F(PrivateLandInteractTest, TheTutorialDragWaitsForTheDragAndReportsOneEndingElsewhere) {
  engine::testing::FrameDriver frames;
  router_->Hooks().eraserMode = [] { return std::optional<bool>(false); };
  engine::Vector3Int next(3, 0, 3);
  router_->Hooks().moveQuery = [&](ObjectView&, const engine::Vector3&, float) {
    return std::optional<DragMove>(DragMove{next, false});
  };
  Tap(Over(5));
  ASSERT_TRUE(Main::SelectPlacement());
  int failures = 0;
  bool ended = false;
  std::vector<bool> controller;
  TutorialMoves::SetEditPanel({[] { return true; }, [&](bool active) { controller.push_back(active); }});
  auto node = Shortcut::PrivateLand::SelectObjectDragTargetWait::Get();
  node->Set(6, 0, 3).SetOnFail([&] { ++failures; }).SetOnEnd([&](Core::Shortcut::INode&) { ended = true; });
  node->Execute();
  frames.Step(30);
  EXPECT_FALSE(ended) << "a drag that never starts keeps it waiting";
  EXPECT_EQ(controller, std::vector<bool>{false}) << "the placement controller is hidden while it waits";
  EXPECT_GE(tutorials_.Count("Focus3dObject"), 1) << "the overlay focuses the selected object";
  EXPECT_TRUE(tutorials_.Has("Focus3dObject(" + capsule_->GetObjectViewByObjectId(5)->sceneObject()->name() + ",2)"));

  const engine::Vector3 at = Over(5);
  Frame({Touch(0, TouchPhase::Began, at.x, at.y)});
  ASSERT_TRUE(router_->IsEnableState<ObjectDrag>());
  frames.Step();
  Frame({Touch(0, TouchPhase::Moved, at.x + 60, at.y)});
  Frame({Touch(0, TouchPhase::Ended, at.x + 60, at.y)});
  frames.Step(2);
  EXPECT_TRUE(ended);
  EXPECT_EQ(failures, 1) << "the drag ended on tile 3, not 6";
  EXPECT_EQ(Main::SelectPlacement()->ViewLocalTilePosition, engine::Vector3Int(6, 0, 3)) << "put there all the same";
  EXPECT_FALSE(router_->ExistsEnableState());
  EXPECT_EQ(controller, (std::vector<bool>{false, true})) << "and shown again at the end";
  TutorialMoves::SetEditPanel({});
}

}  // namespace
