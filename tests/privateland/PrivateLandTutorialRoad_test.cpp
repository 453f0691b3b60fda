// The assembled client's edit mode against the local servers, on the
// manual clock over loopback, on a land that asks for its edit tutorial:
// the owner's edit start brings the sample world's forced tutorial of the
// land's edits; the player takes a table from the owned strip, the drag
// step marks its target tile and frames the table, a finger drags the table
// onto that tile, the move step carries it on by itself to the next tile
// and saves it for the time being, the server keeping it there, and the
// tutorial ends finished.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/camera/Screen.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/ManualInputSource.h"
#include "features/privateland/data/DataPlacementObject.h"
#include "features/privateland/data/PrivateLandMain.h"
#include "features/privateland/edit/UIPlacementController.h"
#include "features/privateland/edit/UIPrivateLandEditing.h"
#include "features/privateland/edit/UIViewOwnedObject.h"
#include "features/privateland/scene/interaction/ObjectDrag.h"
#include "features/privateland/scene/interaction/PrivateLandInteract.h"
#include "features/privateland/scene/view/ObjectView.h"
#include "features/privateland/scene/view/View.h"
#include "services/ActorsFace.h"
#include "services/InputCameraFace.h"
#include "services/TutorialsFace.h"
#include "tests/privateland/LandEditRoadTest.h"
#include "tools/devfield/DevFieldServer.h"

namespace {

using Data::PrivateLand::Main;
using PrivateLand::View;
using UI::PrivateLand::Editing::UIPrivateLandEditing;

constexpr std::int32_t kTutorialTable = 802;
constexpr int kTutorialKey = 200;
// The sample tutorial's drag target and the tile its move step goes on to.
const engine::Vector3Int kDragTarget(2, 0, 14);
const engine::Vector3Int kMoveTarget(4, 0, 14);

// The sample land with table 5 alone, asking for its edit tutorial.
constexpr const char* kTutorialLand = R"({"capsule": "cap3", "skin": 801, "level": 3, "grid": [20, 20],
    "sizes": {"802": [4, 2, 2], "803": [2, 2, 2]}, "tops": {"802": [{"id": 1, "tile": [0, 2, 0], "size": [4, 2]}]},
    "heightLimits": {"801": 4, "802": 4}, "costs": [{"type": "bp", "max": 30}], "editTutorials": true,
    "objects": [{"id": 5, "key": 802, "itemKey": 8102, "panel": 1, "tile": [8, 0, 8], "rotate": 90}]})";

class PrivateLandTutorialRoadTest : public LandEditRoadTest {
 protected:
  PrivateLandTutorialRoadTest() : LandEditRoadTest(kTutorialLand) {}

  engine::Vector2 ScreenOf(const engine::Vector3& world) {
    const engine::Vector3 viewport = InputCameraFace::Get().WorldToViewport(world);
    return {viewport.x * static_cast<float>(engine::Screen::width()),
            viewport.y * static_cast<float>(engine::Screen::height())};
  }
  bool ServerTile(std::int32_t id, const engine::Vector3Int& tile) {
    const auto o = ServerObject(id);
    return o && o->at("tile") == nlohmann::json::array({tile.x, tile.y, tile.z});
  }
  bool ServerRecorded(const char* list) {
    const auto state = servers_.field().CharacterState(ActorsFace::Get().ControlActorId());
    if (!state || !state->features.contains("tutorial")) return false;
    const nlohmann::json keys = state->features.at("tutorial").value(list, nlohmann::json::array());
    return std::find(keys.begin(), keys.end(), nlohmann::json(kTutorialKey)) != keys.end();
  }
  static bool ShownOn(const engine::Vector3Int& tile) {
    const auto selected = Main::SelectPlacement();
    return selected && selected->ViewLocalTilePosition == tile;
  }
};

TEST_F(PrivateLandTutorialRoadTest, TheLandsEditTutorialHasATableDraggedOntoItsTileAndMovedOn) {
  const char* missed = EnterTheLandsEditMode();
  ASSERT_EQ(missed, nullptr) << missed;

  // The player takes an unplaced table from the owned strip as the
  // tutorial comes.
  View* view = View::instance();
  view->SetCameraTargetLookupPosition({203, 0, 7});
  view->CameraMoveImmediate();
  Pump([] { return false; }, 5);
  UIPrivateLandEditing* panel = UIPrivateLandEditing::Get();
  UI::PrivateLand::Editing::UIViewOwnedObject* slot = UnplacedSlot(kTutorialTable);
  ASSERT_NE(slot, nullptr) << "no unplaced table in the owned strip";
  slot->OnClickCreate();
  ASSERT_TRUE(Main::SelectPlacement()) << "the new table is not the selection";
  const std::int32_t id = Main::SelectPlacement()->ObjectId;
  ASSERT_TRUE(Pump([&] { return view->CurrentSelectObject() != nullptr; }));
  const engine::Vector3Int placed = Main::SelectPlacement()->ViewLocalTilePosition;
  ASSERT_NE(placed, kDragTarget);
  ASSERT_TRUE(Pump([] { return TutorialsFace::Get().IsPlayingNormal(); })) << "the land's tutorial did not start";
  ASSERT_TRUE(Pump([&] { return ServerRecorded("started"); }));

  // The drag step hides the placement controller while it waits.
  UI::PrivateLand::Editing::UIPlacementController* controller = panel->UIController();
  ASSERT_TRUE(Pump([&] { return !controller->sceneObject()->activeSelf(); })) << "the drag step did not run";
  EXPECT_TRUE(ShownOn(placed)) << "the table waits where the player put it";

  // A finger on the table drags it along the ground onto the target tile,
  // once the step's camera has come to rest on it.
  const engine::Vector3 from = view->CurrentSelectObject()->transform()->position();
  engine::Vector2 shown = ScreenOf(from);
  int still = 0;
  ASSERT_TRUE(Pump([&] {
    const engine::Vector2 now = ScreenOf(from);
    still = (now - shown).Magnitude() < 0.5f ? still + 1 : 0;
    shown = now;
    return still >= 10;
  })) << "the camera did not come to rest on the table";
  const engine::Vector3 by(static_cast<float>(kDragTarget.x - placed.x) * 0.5f, 0.0f,
                           static_cast<float>(kDragTarget.z - placed.z) * 0.5f);
  engine::ManualInputSource& touches = engine::Input::manualSource();
  touches.BeginTouch(1, ScreenOf(from));
  Pump([] { return false; }, 3);
  bool held = false;
  for (int i = 1; i <= 10; ++i) {
    touches.MoveTouch(1, ScreenOf(from + by * (static_cast<float>(i) / 10.0f)));
    Pump([] { return false; }, 2);
    const auto* router = PrivateLand::Interaction::PrivateLandInteract::OfView();
    held = held || (router != nullptr && router->IsEnableState<PrivateLand::Interaction::ObjectDrag>());
  }
  const bool dragged = Pump([] { return ShownOn(kDragTarget); });
  touches.EndTouch(1);
  EXPECT_TRUE(held) << "the finger did not drag the table";
  ASSERT_TRUE(dragged) << "the drag did not bring the table onto the target";

  // The move step carries it on and saves it; the server keeps it there.
  ASSERT_TRUE(Pump([&] { return ServerTile(id, kMoveTarget); })) << "the moved table was not kept";
  ASSERT_TRUE(Pump([] { return !TutorialsFace::Get().IsPlayingNormal(); })) << "the tutorial did not end";
  EXPECT_TRUE(controller->sceneObject()->activeSelf()) << "the placement controller is back";
  EXPECT_TRUE(Pump([&] { return ServerRecorded("finished"); }));
}

}  // namespace
