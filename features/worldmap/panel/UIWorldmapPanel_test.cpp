#include "features/worldmap/panel/UIWorldmapPanel.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/ScopedLogLevel.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/worldmap/MirelWorldMap.h"
#include "features/worldmap/panel/WorldmapTouchMovePanel.h"
#include "net/connector/records/tower_map.pb.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingTutorials.h"
#include "services/testing/RecordingUIFramework.h"
#include "ui/framework/UIPopupButton.h"
#include "ui/framework/UIPopupWindow.h"
#include "ui/framework/testing/PopupWindowTemplates.h"
#include "ui/widgets/testing/WidgetsTestBed.h"

namespace {

using UI::Common::PopupWindow::UIPopupWindow;

class UIWorldmapPanelTest : public widgets_test::WidgetsTestBed {
 protected:
  void SetUp() override {
    WidgetsTestBed::SetUp();
    strings.texts = {{"commonUI_floor", "F"}, {"map_move_walk", "Walk to {0} {1}?"},
                     {"map_move_field_name", "field"}, {"map_move_scroll_town", "town"}};
    ui_test::AddPopupWindowTemplates(*this);
    Pack();
    actors.controlActorId = 1;
    actors.spawned[1];
    actors.towerFloor = MirelTowerFloor{101, 3};
    CurrentAreaParamData::Current().Reset();
    engine::SceneObject* root = engine::SceneObject::CreateWith<engine::RectTransform>("UIWorldmapPanel");
    panel = UIWorldmapPanel::BuildTemplate(*root);
    panel->Bind(&face.Map());
    frames.Step();
  }
  void TearDown() override {
    CurrentAreaParamData::Current().Reset();
    WidgetsTestBed::TearDown();
  }
  std::vector<const KVNF::cs_ttowermap_dest_req*> Dests() const {
    return connector.SentOf<KVNF::cs_ttowermap_dest_req>();
  }
  void Press(int button) {
    ASSERT_NE(UIPopupWindow::Get(), nullptr);
    UIPopupWindow::Get()->Buttons()[static_cast<std::size_t>(button)].Get()->_button->onClick.Invoke();
    frames.Step();
  }

  engine::ScopedLogLevel quiet{engine::LogLevel::Fatal};
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingUIFramework uiFramework;
  ScopedFace<UIFrameworkFace> uiFace{&uiFramework};
  RecordingConnector connector;
  ScopedFace<ConnectorFace> connectorFace{&connector};
  RecordingActors actors;
  ScopedFace<ActorsFace> actorsFace{&actors};
  RecordingTutorials tutorials;
  ScopedFace<TutorialsFace> tutorialsFace{&tutorials};
  MirelWorldMap face;
  ScopedFace<WorldMapFace> worldMapFace{&face};
  UIWorldmapPanel* panel = nullptr;
};

TEST_F(UIWorldmapPanelTest, ATapOnTheMapOffersAWalkThatLeavesOnlyWhenPressed) {
  panel->CapsuleModelClickMove("cap1", {12, 0, -7}, {1, 2, 3});
  ASSERT_TRUE(panel->_touchMovePanel->IsShow());
  EXPECT_TRUE(Dests().empty());
  panel->_touchMovePanel->_buttonMove->onClick.Invoke();
  ASSERT_EQ(Dests().size(), 1u);
  const KVNF::cs_ttowermap_dest_req& req = *Dests()[0];
  EXPECT_EQ(req.cuid(), "cap1");
  EXPECT_EQ(req.ttowerkey(), 0);
  EXPECT_EQ(req.floor(), 0);
  EXPECT_EQ(req.waypoint_type(), 0);
  EXPECT_EQ(req.move_type(), 1);
  ASSERT_TRUE(req.has_pos());
  EXPECT_FLOAT_EQ(req.pos().x(), 12);
  EXPECT_FLOAT_EQ(req.pos().z(), -7);
}

TEST_F(UIWorldmapPanelTest, TheWalkIsAskedFirstAndLeavesOnceTheMapHasClosed) {
  CurrentAreaParamData::Current().towerKey = 101;
  // Cancel sends nothing.
  panel->OnClickMoveWalkBtn();
  Press(1);
  face.Map().OnHideEvent();
  EXPECT_TRUE(Dests().empty());
  // A union walk names the shown floor in its question but goes to 0/0.
  panel->SetMoveOptionBtns(MirelAreaType::Union);
  panel->OnClickMoveWalkBtn();
  Press(0);
  EXPECT_TRUE(Dests().empty()) << "the walk waits for the map to close";
  face.Map().OnHideEvent();
  ASSERT_EQ(Dests().size(), 1u);
  EXPECT_EQ(Dests()[0]->ttowerkey(), 0);
  EXPECT_EQ(Dests()[0]->floor(), 0);
  EXPECT_EQ(Dests()[0]->waypoint_type(), static_cast<int>(MirelAreaType::Union));
  EXPECT_FALSE(Dests()[0]->has_pos());
}

TEST_F(UIWorldmapPanelTest, TheTitleAndTheTreasureCounterShowWhatTheMapGives) {
  panel->SetMainTitle("Tower", 0);
  EXPECT_EQ(panel->_worldmapTitleText->text(), "Tower");
  panel->SetMainTitle("Tower", 12);
  EXPECT_EQ(panel->_worldmapTitleText->text(), "Tower<size=26>(12F)</size>");
  panel->SetTresureBoxCount(true, 2, 5);
  EXPECT_EQ(panel->_tresureboxCountText->text(), "2 / 5");
  EXPECT_TRUE(panel->_tresureboxCount->activeSelf());
  panel->SetTresureBoxCount(false, -1, 5);
  EXPECT_EQ(panel->_tresureboxCountText->text(), "");
  EXPECT_TRUE(panel->_tresureboxCount->activeSelf());
}

TEST_F(UIWorldmapPanelTest, FastMoveButtonsFollowWhereThePlayerMayGo) {
  CurrentAreaParamData::Current().towerKey = 101;
  CurrentAreaParamData::Current().floor = 8;
  CurrentAreaParamData::Current().towerRoofFloor = 7;
  actors.possibleTeleportArea = 1;
  panel->UpdateFastMoveBtn();
  EXPECT_FALSE(panel->_fastMoveFieldBtn->interactable());
  EXPECT_FALSE(panel->_fastMoveFieldBtnLockImg->activeSelf());
  EXPECT_TRUE(panel->_fastMoveFieldBtn->sceneObject()->activeSelf());
  // Above the tower's roof there is no tower interior to go to.
  EXPECT_FALSE(panel->_fastMoveTowerBtn->sceneObject()->activeSelf());
  actors.possibleTeleportArea = 0;
  CurrentAreaParamData::Current().towerRoofFloor = 8;
  panel->UpdateFastMoveBtn();
  EXPECT_TRUE(panel->_fastMoveFieldBtnLockImg->activeSelf());
  EXPECT_TRUE(panel->_fastMoveTowerBtn->sceneObject()->activeSelf());
}

TEST_F(UIWorldmapPanelTest, TheAreaTypeKeepsThePreviousOne) {
  panel->SetAreaType(MirelAreaType::Field);
  panel->SetAreaType(MirelAreaType::Tower);
  EXPECT_EQ(panel->CurAreaType(), MirelAreaType::Tower);
  EXPECT_EQ(panel->PrevAreaType(), MirelAreaType::Field);
  EXPECT_TRUE(panel->_towermapUI->activeSelf());
  EXPECT_FALSE(panel->_villagemapUI->activeSelf());
}

}  // namespace
