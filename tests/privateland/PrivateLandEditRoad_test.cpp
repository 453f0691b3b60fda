// The assembled client's edit mode on the sample land (cap3, reached from
// cap2's second portal) against the local servers, on the manual clock over
// loopback: the HUD's edit button enters edit mode behind its transition
// and opens the edit panel; an owned table is placed from the owned strip
// under the middle of the screen; a place on the other table's tiles cannot
// be applied and the server refuses it too; a drag snapped to whole tiles
// is applied and kept; the placement controller moves it a tile and the
// eraser takes it back, the server keeping each step.

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "features/privateland/data/DataPlacementObject.h"
#include "features/privateland/data/DataPrivateLandOwnedObjectItem.h"
#include "features/privateland/data/PrivateLandMain.h"
#include "features/privateland/data/SourcePlacementObjecChange.h"
#include "features/privateland/data/SourcePrivateLandObjectSelect.h"
#include "features/privateland/edit/UIPlacementController.h"
#include "features/privateland/edit/UIPrivateLandEditing.h"
#include "features/privateland/edit/UIViewOwnedObject.h"
#include "features/privateland/edit/UIViewOwnedObjectList.h"
#include "features/privateland/scene/view/CapsuleView.h"
#include "features/privateland/scene/view/ObjectView.h"
#include "features/privateland/scene/view/View.h"
#include "features/privateland/ui/UIPrivateLandDefault.h"
#include "services/ActorsFace.h"
#include "services/PrivateLandFace.h"
#include "tests/privateland/LandEditRoadTest.h"

namespace {

using Data::PrivateLand::Main;
using PrivateLand::ObjectView;
using PrivateLand::View;
using UI::PrivateLand::Editing::UIPrivateLandEditing;

constexpr std::int32_t kTableKey = 802;

class PrivateLandEditRoadTest : public LandEditRoadTest {
 protected:
  bool ServerTile(std::int32_t id, const engine::Vector3Int& tile) {
    const auto o = ServerObject(id);
    return o && o->at("tile") == nlohmann::json::array({tile.x, tile.y, tile.z});
  }
};

TEST_F(PrivateLandEditRoadTest, AnOwnedTableIsPlacedDraggedMovedAndTakenBack) {
  const char* missed = road_.EnterPlay(servers_);
  ASSERT_EQ(missed, nullptr) << missed;
  missed = road_.LetTheFirstTutorialAndTheEventPageGo();
  ASSERT_EQ(missed, nullptr) << missed;
  ASSERT_TRUE(WalkIntoTheLand()) << "the land was not reached";
  ASSERT_TRUE(Pump([] { return UI::PrivateLand::UIPrivateLandDefault::Get() != nullptr; })) << "no land HUD";

  View* view = View::instance();
  ASSERT_TRUE(Pump([&] {
    PrivateLand::CapsuleView* land = view->CurrentCapsule();
    return land && land->GetObjectViewByObjectId(5) != nullptr;
  })) << "no object views on the land";

  UI::PrivateLand::UIPrivateLandDefault::Get()->_buttonEdit->onClick.Invoke();
  ASSERT_TRUE(Pump([] { return PrivateLandFace::Get().IsEditing() && UIPrivateLandEditing::Get() != nullptr; }))
      << "no edit mode";
  UIPrivateLandEditing* panel = UIPrivateLandEditing::Get();
  EXPECT_EQ(View::EditingObject(), view->CurrentCapsule()->RootObjectView());

  // The player pans the camera to the floor's open half, then taps an owned
  // table that is not placed yet.
  view->SetCameraTargetLookupPosition({203, 0, 7});
  view->CameraMoveImmediate();
  Pump([] { return false; }, 5);
  UI::PrivateLand::Editing::UIViewOwnedObject* slot = UnplacedSlot(kTableKey);
  ASSERT_NE(slot, nullptr) << "no unplaced table in the owned strip";
  slot->OnClickCreate();
  const auto placed = Main::SelectPlacement();
  ASSERT_TRUE(placed) << "the new table is not the selection";
  const std::int32_t id = placed->ObjectId;
  ASSERT_TRUE(Pump([&] { return view->CurrentSelectObject() != nullptr; }));
  ObjectView* table = view->CurrentSelectObject();
  UI::PrivateLand::Editing::UIPlacementController* controller = panel->UIController();

  // Onto the other table's tiles (x 8..10, z 4..8), however it is turned:
  // no apply, and the server refuses such a save as well.
  Data::PrivateLand::SourcePlacementObjecChange::Get().Set(id, engine::Vector3Int(9, 0, 6), 0).Update();
  EXPECT_FALSE(table->IsCanAttach());
  EXPECT_FALSE(controller->_buttonApply->interactable());
  ASSERT_TRUE(Main::SendTempApply(false, nullptr));
  Pump([] { return false; }, 60);
  EXPECT_FALSE(ServerObject(id)) << "the server stored an overlapping table";

  // A drag of 1.6 units along +z from (2, 11) snaps to three tiles, clear
  // of the other table; applied, the server keeps it there.
  Data::PrivateLand::SourcePlacementObjecChange::Get().Set(id, engine::Vector3Int(2, 0, 11), 0).Update();
  engine::Vector3Int dragged;
  bool height = false;
  ASSERT_TRUE(table->TryGetMovePositionByDeltaPosition(dragged, height, {0, 0, 1.6f}, 0));
  EXPECT_EQ(dragged, engine::Vector3Int(2, 0, 14));
  Data::PrivateLand::SourcePlacementObjecChange::Get().Set(id, dragged, 0).Update();
  ASSERT_TRUE(table->IsCanAttach());
  controller->_buttonApply->onClick.Invoke();
  ASSERT_TRUE(Pump([&] { return ServerTile(id, dragged); })) << "the dragged table was not kept";
  // The server's structure update replaces the land's records: the table's
  // is missing for a moment.
  ASSERT_TRUE(Pump([&] {
    const auto object = Main::GetCurrentCapsuleObject(id);
    return !Main::SelectPlacement() && object && !object->IsChange();
  }));

  // One tile along +x with the controller, applied and kept.
  Data::PrivateLand::SourcePrivateLandObjectSelect::Get().Set(id).Update();
  ASSERT_TRUE(Pump([&] { return view->CurrentSelectObject() != nullptr; }));
  const std::optional<engine::Vector3Int> step = view->CurrentSelectObject()->GetMovePosition({1, 0, 0});
  ASSERT_TRUE(step);
  EXPECT_EQ(std::abs(step->x - 2) + std::abs(step->z - 14), 1) << "one tile away";
  controller->_buttonRight->onClick.Invoke();
  ASSERT_TRUE(Main::GetCurrentCapsuleObject(id));
  EXPECT_EQ(Main::GetCurrentCapsuleObject(id)->ViewLocalTilePosition, *step);
  controller->_buttonApply->onClick.Invoke();
  ASSERT_TRUE(Pump([&] { return ServerTile(id, *step); })) << "the moved table was not kept";

  // Selected and erased: the server takes it back.
  Data::PrivateLand::SourcePrivateLandObjectSelect::Get().Set(id).Update();
  panel->_buttonRemoveMode->onClick.Invoke();
  ASSERT_TRUE(Pump([&] { return !ServerObject(id) && !Main::GetCurrentCapsuleObject(id); }))
      << "the table was not taken back";
  EXPECT_TRUE(ServerTile(5, {8, 0, 8})) << "the other table stays";

  Main::SendEditSave();
  ASSERT_TRUE(Pump([] { return !PrivateLandFace::Get().IsEditing() && UIPrivateLandEditing::Get() == nullptr; }))
      << "the edit mode did not end";
}

}  // namespace
