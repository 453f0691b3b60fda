// The edit mode's touch router over a land with a table and a game
// machine, seen from straight above: a screen pixel (x, y) lies over the
// world point (x / 100, z = y / 100). Taps, pick boxes, touch slots, the
// camera's pan and zoom; the drags, edit mode's lending of the touches and
// the tutorial moves are in PrivateLandInteractDrag_test.cpp.

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/math/Bounds.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/testing/UiTestScene.h"
#include "features/privateland/data/PrivateLandMain.h"
#include "features/privateland/scene/interaction/CameraMove.h"
#include "features/privateland/scene/interaction/CameraZoomInOut.h"
#include "features/privateland/scene/interaction/ObjectDrag.h"
#include "features/privateland/scene/interaction/PrivateLandInteract.h"
#include "features/privateland/scene/interaction/testing/PrivateLandInteractTest.h"
#include "features/privateland/scene/view/CapsuleView.h"
#include "features/privateland/scene/view/ObjectView.h"
#include "features/privateland/scene/view/View.h"

namespace {

using Data::PrivateLand::Main;
using engine::TouchPhase;
using PrivateLand::ObjectView;
using PrivateLand::View;
using namespace PrivateLand::Interaction;

// Covers the three outcomes of a tap: empty ground, an object, and another object while one is
// already selected.
TEST_F(PrivateLandInteractTest, ATapSelectsTheObjectUnderTheFingerAndNothingWhileOneIsSelected) {
  EXPECT_EQ(router_, PrivateLandInteract::OfView()) << "one router for the view";
  // World point (-9, -9), while the land reaches only 4 units from its middle.
  Tap({-900, -900, 0});
  EXPECT_FALSE(Main::SelectPlacement()) << "nothing under the finger";
  Tap(Over(5));
  ASSERT_TRUE(Main::SelectPlacement());
  EXPECT_EQ(Main::SelectPlacement()->ObjectId, 5);
  EXPECT_FALSE(router_->ExistsEnableState()) << "every state ends with the last finger";
  EXPECT_EQ(router_->TouchesCount(), 0);
  // The ray misses the selected table, so no drag starts, and the lift is ignored because a
  // selection exists.
  Tap(Over(8));
  EXPECT_EQ(Main::SelectPlacement()->ObjectId, 5) << "a tap while an object is selected selects nothing";
}

// Touch rays meet an object's pick box, the part of its using box its
// model fills: beside a small model, inside the using box, a tap selects
// nothing and a finger drags nothing.
TEST_F(PrivateLandInteractTest, TouchesMeetTheModelsPickBoxNotTheWholeUsingBox) {
  ObjectView* table = capsule_->GetObjectViewByObjectId(5);
  engine::SceneObject* model = engine::SceneObject::Create("small_table");
  // The bounds are given as 0.2 on each axis, far smaller than the box the table occupies on the
  // land.
  model->AddComponent<engine::MeshRenderer>()->SetLocalBounds(engine::Bounds({0, 0.1f, 0}, {0.2f, 0.2f, 0.2f}));
  table->LoadView(model);
  // 40 pixels are 0.4 units, here along both x and z.
  const engine::Vector3 beside = Over(5) + engine::Vector3(40, 40, 0);
  Tap(beside);
  EXPECT_FALSE(Main::SelectPlacement()) << "0.4 off the middle is inside the using box but beside the model";
  Tap(Over(5));
  ASSERT_TRUE(Main::SelectPlacement());
  EXPECT_EQ(Main::SelectPlacement()->ObjectId, 5);
  // The table is selected now, so this touch goes through the drag's pick test, where the tap
  // above went through the selection's.
  Frame({Touch(0, TouchPhase::Began, beside.x, beside.y)});
  EXPECT_FALSE(router_->IsEnableState<ObjectDrag>()) << "a finger beside the model does not grab it";
  // Frees the slot, so that the same finger can begin again on the model.
  Frame({Touch(0, TouchPhase::Ended, beside.x, beside.y)});
  Frame({Touch(0, TouchPhase::Began, Over(5).x, Over(5).y)});
  EXPECT_TRUE(router_->IsEnableState<ObjectDrag>());
  Frame({Touch(0, TouchPhase::Ended, Over(5).x, Over(5).y)});
}

// Two ways to be left without a slot: beginning over the UI, and beginning when both slots are
// taken.
TEST_F(PrivateLandInteractTest, TouchesOverTheUiAndAThirdFingerGetNoSlot) {
  engine::EventSystem* events = engine::testing::UiTestScene::MakeEventSystem();
  ASSERT_NE(events, nullptr);
  engine::Canvas* canvas = engine::testing::UiTestScene::MakeCanvas("Canvas");
  // Centred and 100 pixels wide, so it covers 910 to 1010 across, and the touch at (960, 540)
  // falls in its middle.
  engine::testing::UiTestScene::MakeImage("button", canvas->transform(), {0, 0}, {100, 100});
  const engine::Vector3 table = Over(5);
  // The screen is 1920 x 1080 with the button in its middle.
  Frame({Touch(0, TouchPhase::Began, 960, 540)});
  EXPECT_EQ(router_->TouchesCount(), 0) << "began over the button";
  // 300 pixels would be more than enough to pan if the finger had a slot.
  Frame({Touch(0, TouchPhase::Moved, 1260, 540)});
  // Lifts right over the table, where a finger with a slot would select it.
  Frame({Touch(0, TouchPhase::Ended, table.x, table.y)});
  EXPECT_FALSE(Main::SelectPlacement()) << "neither pans nor selects";

  // All three begin in one frame, away from the button; slots are handed out in the order of the
  // list.
  Frame({Touch(1, TouchPhase::Began, 400, 400), Touch(2, TouchPhase::Began, 500, 400),
         Touch(3, TouchPhase::Began, 600, 400)});
  EXPECT_EQ(router_->TouchesCount(), 2);
  EXPECT_EQ(router_->EnableTouchIds(), (std::array<int, 2>{1, 2})) << "the third finger is ignored";
}

// Checks the start distance, the pan's scale and its limits in one continuous touch.
TEST_F(PrivateLandInteractTest, AFingerPansTheCameraOnlyAfterMovingMoreThanThirtyPixels) {
  View* view = View::instance();
  // Fixes the distance and the starting point, since the expected positions below depend on both.
  view->SetCameraTargetDistance(8.0f);
  view->CameraMoveImmediate();
  view->SetCameraTargetLookupPosition(engine::Vector3(0, 0, 0));
  Frame({Touch(0, TouchPhase::Began, 100, 100)});
  Frame({Touch(0, TouchPhase::Moved, 130, 100)});
  EXPECT_FALSE(router_->IsEnableState<CameraMove>()) << "exactly 30 pixels";
  // 30.01 pixels from the start, just over the limit, which must be exceeded and not merely
  // reached.
  Frame({Touch(0, TouchPhase::Moved, 130.01f, 100)});
  ASSERT_TRUE(router_->IsEnableState<CameraMove>());
  // 50 pixels to the right at distance 8: 50 / (400 / 8) = 1 unit back along x.
  Frame({Touch(0, TouchPhase::Moved, 180.01f, 100)});
  // The camera has moved by the 0.01 pixels of the frame that started the pan plus these 50: 50.01
  // / 50 = 1.0002 units. The 30 pixels before the start are not made up for.
  EXPECT_NEAR(view->CameraTargetLookupPosition().x, -1.0f - 0.01f / 50.0f, 1e-4);
  // Far beyond the land: held over its 16 x 16 tiles (8 x 8 units).
  Frame({Touch(0, TouchPhase::Moved, 100000, -100000)});
  // Half of the 8 units on each axis. The camera goes against the finger, so right ends at -4 in x
  // and down ends at +4 in z.
  EXPECT_NEAR(view->CameraTargetLookupPosition().x, -4.0f, 1e-4);
  EXPECT_NEAR(view->CameraTargetLookupPosition().z, 4.0f, 1e-4);
  // The pan is still enabled when this lift is read, which is what keeps it from counting as a
  // tap.
  Frame({Touch(0, TouchPhase::Ended, 100000, -100000)});
  EXPECT_FALSE(router_->ExistsEnableState());
  EXPECT_FALSE(Main::SelectPlacement()) << "a pan selects nothing";
}

// The pinch and the wheel drive the same zoom state, at different speeds.
TEST_F(PrivateLandInteractTest, APinchZoomsBeyondSixtyPixelsAndTheWheelZoomsAtOnce) {
  View* view = View::instance();
  view->SetCameraTargetDistance(20.0f);
  Frame({Touch(0, TouchPhase::Began, 100, 100), Touch(1, TouchPhase::Began, 200, 100)});
  // The fingers go from 100 to 160 pixels apart.
  Frame({Touch(0, TouchPhase::Moved, 70, 100), Touch(1, TouchPhase::Moved, 230, 100)});
  EXPECT_FALSE(router_->IsEnableState<CameraZoomInOut>()) << "exactly 60 pixels";
  Frame({Touch(0, TouchPhase::Moved, 60, 100), Touch(1, TouchPhase::Moved, 240, 100)});
  ASSERT_TRUE(router_->IsEnableState<CameraZoomInOut>());
  // Now 180 apart. Only the 20 pixels of this frame count, not the 80 since the start: 20 x 0.05 =
  // 1 unit closer.
  EXPECT_NEAR(view->CameraTargetDistance(), 20.0f - 20.0f * 0.05f, 1e-4) << "spreading brings the camera closer";
  // The first finger minus the second is (-180, 0), which points left, a quarter turn from up.
  EXPECT_NEAR(router_->PairTouch().Angle.Now, 90.0f, 1e-3) << "the line from the second to the first finger";
  Frame({Touch(0, TouchPhase::Ended, 60, 100), Touch(1, TouchPhase::Ended, 240, 100)});
  EXPECT_FALSE(router_->ExistsEnableState());

  MirelTouch wheel;
  wheel.eExtType = MirelTouch::eEXT_TYPE::eScroll;
  wheel.deltaPos = engine::Vector3(0, 0.5f, 0);
  const float before = view->CameraTargetDistance();
  Frame({wheel});
  // A wheel step of 0.5 brings the camera 5 units closer at once, with no start distance to pass.
  EXPECT_NEAR(view->CameraTargetDistance(), before - 5.0f, 1e-4);
  // The wheel leaves the state disabled, so a following touch is not blocked.
  EXPECT_FALSE(router_->IsEnableState<CameraZoomInOut>());
}

// Two different fingers are cancelled one after the other. If each kept its slot, both would be
// taken and the tap at the end would find none.
TEST_F(PrivateLandInteractTest, CancelledTouchesFreeTheirSlots) {
  for (int finger : {0, 1}) {
    Frame({Touch(finger, TouchPhase::Began, 100, 100)});
    Frame({Touch(finger, TouchPhase::Canceled, 100, 100)});
  }
  EXPECT_EQ(router_->TouchesCount(), 0);
  // Only an ended touch leads to a selection; a cancelled one just gives up its slot.
  EXPECT_FALSE(Main::SelectPlacement()) << "a cancelled touch selects nothing";
  Tap(Over(5));
  ASSERT_TRUE(Main::SelectPlacement()) << "touch still works after two cancels";
}

}  // namespace
