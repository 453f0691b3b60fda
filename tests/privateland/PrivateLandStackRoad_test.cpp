// The assembled client's edit mode against the local servers, on the
// manual clock over loopback: on a land holding one table (the sample land
// cap3, its height limit 4 tiles), a second table is dragged onto the
// first one's top and kept by the server; a chair dragged onto that
// table's top would stand 6 tiles tall: the client cannot apply it and the
// server refuses its save.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "features/privateland/data/DataPlacementObject.h"
#include "features/privateland/data/DataPrivateLandOwnedObjectItem.h"
#include "features/privateland/data/PrivateLandMain.h"
#include "features/privateland/data/SourcePlacementObjecChange.h"
#include "features/privateland/edit/UIPlacementController.h"
#include "features/privateland/edit/UIPrivateLandEditing.h"
#include "features/privateland/edit/UIViewOwnedObject.h"
#include "features/privateland/edit/UIViewOwnedObjectList.h"
#include "features/privateland/scene/view/CapsuleView.h"
#include "features/privateland/scene/view/ObjectView.h"
#include "features/privateland/scene/view/TileGrid.h"
#include "features/privateland/scene/view/TilePanel.h"
#include "features/privateland/scene/view/UsingTileGrid.h"
#include "features/privateland/scene/view/View.h"
#include "services/PrivateLandFace.h"
#include "tests/privateland/LandEditRoadTest.h"

namespace {

using Data::PrivateLand::Main;
using PrivateLand::ObjectView;
using PrivateLand::View;
using UI::PrivateLand::Editing::UIPrivateLandEditing;

constexpr std::int32_t kTableKey = 802;
constexpr std::int32_t kChairKey = 803;

// The sample land with table 5 alone, turned a quarter on tiles x 8..10,
// z 4..8; the sizes, tops and limits are the sample settings' and rows'.
constexpr const char* kLand = R"({"capsule": "cap3", "skin": 801, "level": 3, "grid": [20, 20],
    "sizes": {"802": [4, 2, 2], "803": [2, 2, 2]}, "tops": {"802": [{"id": 1, "tile": [0, 2, 0], "size": [4, 2]}]},
    "heightLimits": {"801": 4, "802": 4}, "costs": [{"type": "bp", "max": 30}],
    "objects": [{"id": 5, "key": 802, "itemKey": 8102, "panel": 1, "tile": [8, 0, 8], "rotate": 90}]})";

class PrivateLandStackRoadTest : public LandEditRoadTest {
 protected:
  PrivateLandStackRoadTest() : LandEditRoadTest(kLand) {}

  // Places an unplaced owned object of `key` from the owned strip and turns
  // it a quarter, as table 5 stands; its view, none when it failed.
  ObjectView* PlaceTurned(std::int32_t key) {
    UI::PrivateLand::Editing::UIViewOwnedObject* slot = UnplacedSlot(key);
    if (slot == nullptr) return nullptr;
    slot->OnClickCreate();
    View* view = View::instance();
    if (!Main::SelectPlacement() || !Pump([&] { return view->CurrentSelectObject() != nullptr; })) return nullptr;
    const auto record = Main::SelectPlacement();
    auto* controller = UIPrivateLandEditing::Get()->UIController();
    for (int turns = 0; turns < 4 && ((record->ViewRotate.y % 360) + 360) % 360 != 90; ++turns) {
      controller->_buttonRotation->onClick.Invoke();
    }
    return ((record->ViewRotate.y % 360) + 360) % 360 == 90 ? view->CurrentSelectObject() : nullptr;
  }

  // The drag that puts the corner of `moved` over the corner of `target`.
  static engine::Vector3 CornerToCorner(const ObjectView& moved, const ObjectView& target) {
    engine::Vector3 d = target.transform()->TransformPoint(target.TilePanelStandardPosition()) -
                        moved.transform()->TransformPoint(moved.TilePanelStandardPosition());
    d.y = 0;
    return d;
  }
};

TEST_F(PrivateLandStackRoadTest, ATableGoesOnATableTopAndAChairAboveTheHeightLimitIsRefused) {
  const char* missed = EnterTheLandsEditMode();
  ASSERT_EQ(missed, nullptr) << missed;
  View* view = View::instance();
  ObjectView* under = view->CurrentCapsule()->GetObjectViewByObjectId(5);
  ASSERT_NE(under, nullptr);
  auto* controller = UIPrivateLandEditing::Get()->UIController();
  view->SetCameraTargetLookupPosition({203, 0, 7});
  view->CameraMoveImmediate();
  Pump([] { return false; }, 5);

  // A second table, dragged over the first: it lands on the top, one unit
  // up (4 tiles tall from the floor: at the limit), and is kept.
  ObjectView* table = PlaceTurned(kTableKey);
  ASSERT_NE(table, nullptr) << "no second table placed and turned";
  const std::int32_t tableId = table->ObjectId();
  engine::Vector3Int tile;
  bool height = true;
  ASSERT_TRUE(table->TryGetMovePositionByDeltaPosition(tile, height, CornerToCorner(*table, *under), 0));
  EXPECT_EQ(tile, engine::Vector3Int(8, 2, 8)) << "on the first table's top";
  Data::PrivateLand::SourcePlacementObjecChange::Get().Set(tableId, tile, 0).Update();
  ASSERT_TRUE(table->IsCanAttach());
  ASSERT_FALSE(table->UsingTileGrids().empty());
  EXPECT_NE(table->UsingTileGrids().front()->Renderer(), nullptr) << "the footprint grid of the sample's template";
  EXPECT_TRUE(table->UsingTileGrids().front()->sceneObject()->activeSelf());
  PrivateLand::TilePanel* floor = view->CurrentCapsule()->RootObjectView()->Panels().front();
  ASSERT_NE(floor->Grid()->Renderer(), nullptr) << "the land's tile grid of the sample's template";
  EXPECT_TRUE(floor->Grid()->sceneObject()->activeInHierarchy()) << "shown under the selected table";
  EXPECT_EQ(floor->Grid()->Count(), floor->Record().Size.ToVector2Int());
  ASSERT_TRUE(controller->_buttonApply->interactable());
  controller->_buttonApply->onClick.Invoke();
  ASSERT_TRUE(Pump([&] {
    const auto o = ServerObject(tableId);
    return o && o->at("tile") == nlohmann::json::array({8, 2, 8});
  })) << "the stacked table was not kept";
  ASSERT_TRUE(Pump([&] { return !Main::SelectPlacement(); }));

  // The chair over both: it lands on the upper top, 6 tiles tall.
  ObjectView* chair = PlaceTurned(kChairKey);
  ASSERT_NE(chair, nullptr) << "no chair placed and turned";
  const std::int32_t chairId = chair->ObjectId();
  ObjectView* upper = view->CurrentCapsule()->GetObjectViewByObjectId(tableId);
  ASSERT_NE(upper, nullptr);
  ASSERT_TRUE(chair->TryGetMovePositionByDeltaPosition(tile, height, CornerToCorner(*chair, *upper), 0));
  EXPECT_EQ(tile, engine::Vector3Int(8, 4, 8)) << "on the upper table's top";
  EXPECT_TRUE(height);
  Data::PrivateLand::SourcePlacementObjecChange::Get().Set(chairId, tile, 0).Update();
  EXPECT_TRUE(chair->IsHeightLimit());
  EXPECT_FALSE(chair->IsCanAttach());
  EXPECT_FALSE(controller->_buttonApply->interactable());
  ASSERT_TRUE(Main::SendTempApply(false, nullptr));
  Pump([] { return false; }, 60);
  EXPECT_FALSE(ServerObject(chairId)) << "the server stored a chair above the height limit";

  Main::SendEditSave();
  ASSERT_TRUE(Pump([] { return !PrivateLandFace::Get().IsEditing() && UIPrivateLandEditing::Get() == nullptr; }))
      << "the edit mode did not end";
  EXPECT_TRUE(ServerObject(tableId)) << "the stacked table stays";
}

}  // namespace
