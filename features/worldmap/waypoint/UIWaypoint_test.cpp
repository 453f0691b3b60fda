#include "features/worldmap/waypoint/UIWaypoint.h"

#include <gtest/gtest.h>

#include <string>

#include "core/MirelPlayer.h"
#include "data/rows/GameWayPointData.h"
#include "data/rows/GameWorldmapInfoData.h"
#include "engine/core/ScopedLogLevel.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "features/worldmap/waypoint/MirelWaypoint.h"
#include "features/worldmap/waypoint/UIWaypointFloorListItem.h"
#include "features/worldmap/waypoint/WaypointDropDown.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingStrings.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "ui/widgets/testing/WidgetsTestBed.h"

namespace {

class UIWaypointTest : public widgets_test::WidgetsTestBed {
 protected:
  void SetUp() override {
    WidgetsTestBed::SetUp();
    GameWayPointData::Clear();
    tables
        .Add("GameWayPointData", R"([{"key": 1, "TTowerKey": 101, "TTowerName": "tower_a", "maxFloor": 5},
                                     {"key": 2, "TTowerKey": 102, "TTowerName": "tower_b", "maxFloor": 3}])")
        .Add("GameWorldmapInfoData", R"([
            {"index": 1, "name": "tower_a", "showType": "ttower", "showTypeValue01_int": 101, "isOpen": 1},
            {"index": 2, "name": "tower_b", "showType": "ttower", "showTypeValue01_int": 102, "isOpen": 1}])")
        .Open({}, true);
    Pack();
    savedTower = MirelPlayer::currentTowerKey;
    savedFloor = MirelPlayer::currentFloor;
    MirelPlayer::currentTowerKey = 101;
    MirelPlayer::currentFloor = 4;
    actors.controlActorId = 1;
    actors.spawned[1];
    KVNF::sc_waypoint_list_res res;
    KVNF::WaypointInfo& info = *res.add_waypoint();
    info.set_ttowerkey(101);
    info.set_floor(2);
    info.set_typeoption(3);
    waypoint.UpdateWaypointData(true, res.waypoint());
    engine::SceneObject* root = engine::SceneObject::CreateWith<engine::RectTransform>("UIWaypoint");
    panel = UIWaypoint::BuildTemplate(*root);
    panel->Bind(&waypoint);
    frames.Step();
  }
  void TearDown() override {
    MirelPlayer::currentTowerKey = savedTower;
    MirelPlayer::currentFloor = savedFloor;
    GameWayPointData::Clear();
    WidgetsTestBed::TearDown();
  }

  engine::ScopedLogLevel quiet{engine::LogLevel::Fatal};
  tablebuilder::FixtureTables tables;
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingConnector connector;
  ScopedFace<ConnectorFace> connectorFace{&connector};
  RecordingActors actors;
  ScopedFace<ActorsFace> actorsFace{&actors};
  MirelWaypoint waypoint;
  UIWaypoint* panel = nullptr;
  int savedTower = 0;
  int savedFloor = 0;
};

TEST_F(UIWaypointTest, OpenedOnThePlayersTowerItKeepsThePlayersFloorAcrossListAnswers) {
  panel->Show(77);
  EXPECT_EQ(panel->GetCurSelectedTowerKey(), 101);
  EXPECT_TRUE(panel->IsMyTower());
  ASSERT_EQ(panel->Rows().size(), 5u);
  EXPECT_EQ(panel->SelectedFloor(), 4);
  panel->MakeList();
  EXPECT_EQ(panel->SelectedFloor(), 4) << "a list answer keeps the player's floor";
  EXPECT_TRUE(panel->Rows()[3]->myIconImg->activeSelf());
  // Only floor 2 has a registered waypoint (a tower one).
  EXPECT_FALSE(panel->Rows()[1]->banIcon->activeSelf());
  EXPECT_TRUE(panel->Rows()[0]->banIcon->activeSelf());
}

TEST_F(UIWaypointTest, AnotherTowerListsItsFloorsFromTheFirst) {
  panel->Show(77);
  panel->OnChangeValueTower(1);
  EXPECT_EQ(panel->GetCurSelectedTowerKey(), 102);
  EXPECT_FALSE(panel->IsMyTower());
  EXPECT_EQ(panel->Rows().size(), 3u);
  EXPECT_EQ(panel->SelectedFloor(), 1);
  EXPECT_FALSE(panel->Rows()[0]->myIconImg->activeSelf());
}

TEST_F(UIWaypointTest, AMoveTheActorCannotMakeSaysSoInsteadOfAsking) {
  panel->Show(77);
  actors.possibleTeleportArea = 1;
  panel->OnClickField();
  ASSERT_FALSE(hud.topTexts.empty());
  EXPECT_TRUE(connector.SentOf<KVNF::cs_waypoint_move_req>().empty());
}

}  // namespace
