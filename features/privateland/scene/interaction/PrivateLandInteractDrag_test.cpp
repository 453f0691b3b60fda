// The edit mode's touch router, continued (the set-up and the first tests
// are in PrivateLandInteract_test.cpp): a touch on the selected object
// drags it tile by tile, a running machine stays, edit mode lends the
// touches to the router and gives them back, and the tutorial moves.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "features/privateland/data/PrivateLandMain.h"
#include "features/privateland/scene/interaction/CameraMove.h"
#include "features/privateland/scene/interaction/EditTouchControl.h"
#include "features/privateland/scene/interaction/ObjectDrag.h"
#include "features/privateland/scene/interaction/PrivateLandInteract.h"
#include "features/privateland/scene/interaction/SelectObjectDragTargetWait.h"
#include "features/privateland/scene/interaction/SelectObjectMoveTile.h"
#include "features/privateland/scene/interaction/TutorialMoves.h"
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

// The table starts on tile (2, 0, 3). Tiles are half a unit wide, so the one-unit drag below
// corresponds to two tiles, and the hook answers with tile 4.
TEST_F(PrivateLandInteractTest, ATouchOnTheSelectedObjectDragsItTileByTile) {
  std::vector<engine::Vector3> asked;
  // Stands in for the edit mode's placement check: it records the asked movement and always allows
  // the same tile.
  router_->Hooks().moveQuery = [&](ObjectView& object, const engine::Vector3& delta, float rotate) {
    EXPECT_EQ(object.ObjectId(), 5);
    EXPECT_EQ(rotate, 0.0f);
    asked.push_back(delta);
    return std::optional<DragMove>(DragMove{engine::Vector3Int(4, 0, 3), false});
  };
  Tap(Over(5));
  // The checks further down read through this pointer, so the test stops here if the tap selected
  // nothing.
  ASSERT_TRUE(Main::SelectPlacement());
  const engine::Vector3 at = Over(5);
  // Grabs the table 10 pixels, or 0.1 units, off its middle, so that the drag has an offset to
  // keep.
  Frame({Touch(0, TouchPhase::Began, at.x + 10, at.y)});
  ASSERT_TRUE(router_->IsEnableState<ObjectDrag>());
  EXPECT_NEAR(router_->GetState<ObjectDrag>()->Offset().x, 0.1f, 1e-4) << "the grab point";
  EXPECT_EQ(router_->GetState<ObjectDrag>()->DragCollider()->sceneObject()->name(), "dragCollider");
  // Measured from the grab point this is 49 pixels, or 0.49 units, on both axes. The finger has
  // travelled about 69 pixels, well past the 30 that would start a pan if the drag were not
  // enabled.
  Frame({Touch(0, TouchPhase::Moved, at.x + 59, at.y + 49)});
  EXPECT_TRUE(asked.empty()) << "less than half a unit on every axis";
  EXPECT_FALSE(router_->IsEnableState<CameraMove>()) << "a drag does not pan";
  // 110 - 10 = 100 pixels from the grab point, which is the one unit expected in the query.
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
  // Casts straight down 20 units away from the table on both axes, far outside the 8 x 8 units of
  // the land, where only an oversized drag plane could be hit.
  EXPECT_FALSE(engine::Physics::Raycast(engine::Vector3(table.x + 20, 10, table.z + 20), {0, -1, 0}, hit))
      << "no 1000-unit floor left in the land";
}

// The same machine is tried twice, first with a drag and then with the eraser, and both must
// answer with the same message.
TEST_F(PrivateLandInteractTest, ARunningMachineIsNeitherDraggedNorErased) {
  // Puts the machine in the state that the drag and the eraser refuse.
  Main::GetCurrentCapsuleObject(8)->ViewGameMachineState = 0;
  Tap(Over(8));
  ASSERT_TRUE(Main::SelectPlacement());
  const engine::Vector3 at = Over(8);
  Frame({Touch(0, TouchPhase::Began, at.x, at.y)});
  EXPECT_FALSE(router_->IsEnableState<ObjectDrag>());
  EXPECT_EQ(bed_.TopMessageKeys(), std::vector<std::string>{"housing_sysmsg_49"});
  // Lifts the finger to free its slot. With the machine still selected, this lift selects nothing.
  Frame({Touch(0, TouchPhase::Ended, at.x, at.y)});

  // Clears the selection first, because the router ignores a lifting finger while an object is
  // selected and the eraser taps would never arrive.
  Main::SelectDissolve();
  bool eraser = true;
  // Both hooks share the local flag, so the test sees when the router switches eraser mode off.
  router_->Hooks().eraserMode = [&] { return std::optional<bool>(eraser); };
  router_->Hooks().setEraserMode = [&](bool on) { eraser = on; };
  // Drops the message of the refused drag, so that the next check counts only the one from the
  // eraser.
  bed_.hud.calls.clear();
  Tap(Over(8));
  EXPECT_TRUE(Requests().empty()) << "the running machine stays";
  EXPECT_EQ(bed_.TopMessageKeys(), std::vector<std::string>{"housing_sysmsg_49"});
  // The table is the counterpart: the same tap on an object that may be removed sends one request
  // holding just its id.
  Tap(Over(5));
  ASSERT_EQ(Requests().size(), 1u);
  EXPECT_EQ(Requests()[0]->del_housing_data_size(), 1);
  EXPECT_EQ(Requests()[0]->del_housing_data(0), 5);
  EXPECT_FALSE(Main::SelectPlacement()) << "the eraser takes back, it does not select";
  EXPECT_TRUE(eraser);
  // This is world point (-9, -9), outside the land, so the selection runs with no object.
  Tap({-900, -900, 0});
  EXPECT_FALSE(eraser) << "a tap on empty ground ends eraser mode";
}

// Follows the hooks and the camera's handler through one install and two releases.
TEST_F(PrivateLandInteractTest, EditModeLendsTheTouchesToTheRouterAndGivesThemBack) {
  bool asked = false;
  EditModeHooks hooks;
  hooks.eraserMode = [&] {
    asked = true;
    return std::optional<bool>(false);
  };
  // Both hooks are set beforehand to show that installing replaces what the router held and that
  // releasing clears it.
  router_->Hooks().moveQuery = [](ObjectView&, const engine::Vector3&, float) { return std::optional<DragMove>(); };
  router_->Hooks().eraserMode = [] { return std::optional<bool>(true); };  // left from an earlier edit
  EditTouchControl control(hooks);
  control.Install();
  ASSERT_TRUE(camera_.touchedScreenHandler);
  ASSERT_TRUE(router_->Hooks().eraserMode) << "the router has the edit mode's hooks at once";
  router_->Hooks().eraserMode();
  EXPECT_TRUE(asked);
  std::vector<MirelTouch> touches{Touch(0, TouchPhase::Began, 1, 1)};
  // Calls the installed handler directly, as the camera would, to show that it leads to the same
  // router the fixture holds.
  camera_.touchedScreenHandler(touches, false);
  EXPECT_EQ(router_->TouchesCount(), 1) << "the view's router took the touch";
  control.Release();
  EXPECT_FALSE(camera_.touchedScreenHandler) << "the play touch control's again";
  EXPECT_FALSE(router_->Hooks().eraserMode) << "no edit panel once edit mode ends";
  EXPECT_FALSE(router_->Hooks().moveQuery);
  // Forgets the calls of the first release, so that anything recorded afterwards comes from the
  // second.
  camera_.calls.clear();
  control.Release();
  EXPECT_TRUE(camera_.calls.empty()) << "a handler it did not set is left alone";
}

// The move is checked halfway and after its end, with frames stepped by hand so that the timing
// does not depend on the clock.
TEST_F(PrivateLandInteractTest, TheTutorialMoveWalksTheObjectTileByTileAndEndsOnTheTarget) {
  engine::testing::FrameDriver frames;
  Tap(Over(5));
  ASSERT_TRUE(Main::SelectPlacement());
  bool ended = false;
  auto node = Shortcut::PrivateLand::SelectObjectMoveTile::Get();
  // Two seconds to reach tile (6, 0, 3) from tile (2, 0, 3).
  node->Set(2, 6, 0, 3).SetOnEnd([&](Core::Shortcut::INode&) { ended = true; });
  node->Execute();
  frames.StepSeconds(1.0);
  // Half of the time should put the table near tile 4; one tile either way is accepted.
  const engine::Vector3Int halfWay = Main::SelectPlacement()->ViewLocalTilePosition;
  EXPECT_GE(halfWay.x, 3);
  EXPECT_LE(halfWay.x, 5) << "passing the tiles between";
  EXPECT_FALSE(ended);
  // 2.2 seconds in all, a little more than the move takes.
  frames.StepSeconds(1.2);
  EXPECT_TRUE(ended);
  // The stored tile is still the starting one, while the view's tile is what moves. Should the
  // selection be gone, the default vector makes the comparison fail instead of reading through
  // null.
  EXPECT_EQ(Main::SelectPlacement() ? Main::SelectPlacement()->LocalTilePosition : engine::Vector3Int(),
            engine::Vector3Int(2, 0, 3)) << "stored until the server answers";
  ASSERT_FALSE(Requests().empty()) << "the edit is saved for the time being";
  EXPECT_EQ(Requests().back()->action(), 4);
}

// The hook lets the drag reach tile 3 while the node waits for tile 6, so the drag ends in the
// wrong place.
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
  // The first function reports true and the second records each request to show or hide the
  // placement controller.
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
  // Gives the waiting node a frame in which the drag is running, before the drag ends below.
  frames.Step();
  // 60 pixels are 0.6 units, past the half unit at which the drag asks for a new tile.
  Frame({Touch(0, TouchPhase::Moved, at.x + 60, at.y)});
  Frame({Touch(0, TouchPhase::Ended, at.x + 60, at.y)});
  frames.Step(2);
  EXPECT_TRUE(ended);
  EXPECT_EQ(failures, 1) << "the drag ended on tile 3, not 6";
  EXPECT_EQ(Main::SelectPlacement()->ViewLocalTilePosition, engine::Vector3Int(6, 0, 3)) << "put there all the same";
  EXPECT_FALSE(router_->ExistsEnableState());
  EXPECT_EQ(controller, (std::vector<bool>{false, true})) << "and shown again at the end";
  // The panel functions refer to a local of this test, so they must be removed before it goes out
  // of scope.
  TutorialMoves::SetEditPanel({});
}

}  // namespace
