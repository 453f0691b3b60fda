/*
 * Runs a real world map panel inside a widget test bed and checks what it shows, which service
 * calls it makes and which requests it sends. The fixture installs recording services, builds the
 * panel from its template and binds it to a real map object. A test then sets up recorder state
 * and the global area data, drives the panel through its methods or button events, and reads back
 * widgets, recorded calls or sent records. Many tests go through OpenOnField first, because the
 * floor list needs frames to appear. Moves asked by button pass through a question box and leave
 * after the map's hide event, so those tests click, answer and then fire that event.
 */
#include "features/worldmap/panel/UIWorldmapPanel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/camera/Camera.h"
#include "engine/core/ScopedLogLevel.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "core/MirelHelper.h"
#include "data/rows/GameSystemValueData.h"
#include "features/worldmap/MirelWorldMap.h"
#include "features/worldmap/data/MirelWorldmapData.h"
#include "features/worldmap/floorinfo/UIFloorInfoItem.h"
#include "features/worldmap/floorinfo/UIFloorRewardInfo.h"
#include "features/worldmap/floorinfo/UIMonsterDropInfo.h"
#include "features/worldmap/panel/UIWorldMapInfoPopup.h"
#include "features/worldmap/floorinfo/IWorldMapInfoHost.h"
#include "ui/widgets/tabs/UICatagoryTab.h"
#include "ui/widgets/tabs/UICatagoryTabItem.h"
#include "features/worldmap/panel/UIWorldMapRecommendStaff.h"
#include "features/worldmap/panel/WorldmapTouchMovePanel.h"
#include "net/connector/records/shared_content.pb.h"
#include "net/connector/records/tower_map.pb.h"
#include "net/connector/records/worldmap.pb.h"
#include "services/SceneLifecycle.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingChat.h"
#include "services/testing/RecordingGuildsParties.h"
#include "services/testing/RecordingQuests.h"
#include "features/worldmap/floorinfo/UIQuestIcon.h"
#include "ui/hud/target/UIPartyIcon.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingTutorials.h"
#include "services/testing/RecordingUIFramework.h"
#include "ui/framework/UIPopupButton.h"
#include "ui/framework/PopupDataContext.h"
#include "ui/framework/UIPopupManager.h"
#include "ui/framework/UIPopupWindow.h"
#include "ui/framework/testing/PopupWindowTemplates.h"
#include "ui/widgets/testing/WidgetsTestBed.h"
#include "ui/hud/notice/MirelNoticeManager.h"
#include "ui/hud/notice/UIWeatherForecastPanel.h"
#include "services/testing/RecordingCombat.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingInputCamera.h"
#include "services/testing/RecordingDungeons.h"
#include "services/testing/RecordingPvp.h"
#include "services/testing/RecordingSettings.h"
#include "services/testing/RecordingTooltips.h"
#include "engine/assets/Texture2D.h"
#include "features/worldmap/panel/UIWorldmapSeasonAlaram.h"
#include "ui/widgets/topbar/ShowUIContentsParam.h"

namespace {

using UI::Common::PopupWindow::UIPopupWindow;

// Sets the floor and leaves the other fields at their defaults, which is enough for
// UpdateCurrentFloorStatus to learn which floor is shown.
TTowerInfoData FloorInfo(int floor) {
  TTowerInfoData info;
  info.floor = floor;
  return info;
}

// Holds the panel and the services it talks to. Each recorder is declared just before the
// ScopedFace that points to it, so it is built first and destroyed last; keep that order when
// adding a service. The faces are members, so they are already installed when SetUp builds the
// panel. Recorders used by the tests but not declared here, such as hud, camera, dungeons and
// settings, come from the base test bed.
class UIWorldmapPanelTest : public widgets_test::WidgetsTestBed {
 protected:
  // The order matters: the base bed comes up first, the popup templates are registered before
  // Pack, and the actor and area state are in place before the panel is built. The panel is left
  // hidden, so a test has to activate it, usually through OpenOnField.
  void SetUp() override {
    WidgetsTestBed::SetUp();
    // In the move question {0} takes the floor and {1} the kind of destination, so floor 3 and the
    // town text give "Walk to 3 town?". Tests add further keys when they need them.
    strings.texts = {{"commonUI_floor", "F"}, {"map_move_walk", "Walk to {0} {1}?"},
                     {"map_move_field_name", "field"}, {"map_move_scroll_town", "town"}};
    ui_test::AddPopupWindowTemplates(*this);
    AddTemplatePublic("GUI/Templates/WorldMap/UIWorldMapInfoPopup.template", UIWorldMapInfoPopup::kBuilder,
                      [](engine::SceneObject& root) {
                        root.ReplaceTransform<engine::RectTransform>();
                        UIWorldMapInfoPopup::BuildTemplate(root);
                      });
    Pack();
    // The player's actor is number 1 and stands in tower 101 on floor 3. OpenOnField shows the
    // same tower and floor, so the player's own mark is expected there unless a test moves the
    // player away.
    actors.controlActorId = 1;
    actors.spawned[1];
    actors.towerFloor = MirelTowerFloor{101, 3};
    // The area data is a process-wide object, so it is reset here and again in TearDown to keep
    // one test's tower or floor from reaching the next.
    CurrentAreaParamData::Current().Reset();
    engine::SceneObject* root = engine::SceneObject::CreateWith<engine::RectTransform>("UIWorldmapPanel");
    panel = UIWorldmapPanel::BuildTemplate(*root);
    panel->Bind(&face.Map());
    frames.Step();
  }
  // Clears the state that outlives the fixture: the shared info popup, the area data and the
  // stored floor data. This happens before the base TearDown, while the bed the popup was made in
  // still stands. The popup exists only in tests that opened it, hence the check.
  void TearDown() override {
    if (UIWorldMapInfoPopup::GetDefault()) UIWorldMapInfoPopup::ReleaseDefault();
    CurrentAreaParamData::Current().Reset();
    MirelWorldmapData::Clear();
    WidgetsTestBed::TearDown();
  }
  // The panel shown on a tower's field with that roof; its floor list is
  // made at the end of its first frame.
  void OpenOnField(int roof) {
    // The area is filled in before the panel is activated, because the panel reads tower, floor
    // and roof from it while it opens.
    CurrentAreaParamData& area = CurrentAreaParamData::Current();
    area.areaType = MirelAreaType::Field;
    area.towerKey = 101;
    area.floor = 3;
    // Sets both roof values alike. A test that wants the roof of the tower itself to differ
    // changes towerRoofFloor afterwards.
    area.roofFloor = area.towerRoofFloor = roof;
    panel->sceneObject()->SetActive(true);
    // The floor list appears at the end of the first frame, so the second frame is the first that
    // runs with its rows in place. SetAreaType comes after both, so the Field view is applied to a
    // panel that already has its list.
    frames.Step();
    frames.Step();
    panel->SetAreaType(MirelAreaType::Field);
  }
  // Adds a party member whose id is 100 plus the index, so index 2 gets id 102. The same string
  // serves as cuid and stage key. In a key such as "ttower_0_101_6" the first number is the side
  // (0 field, 1 tower interior), followed by the tower and the floor.
  KVNF::PartyMember& Member(int index, const std::string& cuid, int stageType) {
    KVNF::PartyMember& member = guilds.membersWithoutMe.emplace_back();
    member.set_id(100 + index);
    member.set_index(index);
    member.set_cuid(cuid);
    member.set_stagekey(cuid);
    member.set_stagetype(stageType);
    return member;
  }
  // Requests sent so far, oldest first; back() is therefore the one the latest action caused.
  std::vector<const KVNF::cs_ttowermap_info_req*> InfoReqs() const {
    return connector.SentOf<KVNF::cs_ttowermap_info_req>();
  }
  // The record covers the whole test and is not cleared between steps. A size of 1 after a
  // confirmed move therefore also shows that the cancelled moves before it sent nothing.
  std::vector<const KVNF::cs_ttowermap_dest_req*> Dests() const {
    return connector.SentOf<KVNF::cs_ttowermap_dest_req>();
  }
  // The message box the panel asked for last; the popup manager forgets it.
  PopupDataContext::Ptr TakeBox() {
    // A box may wait in the queue or among the preloaded ones. The preloaded boxes are appended
    // after the queued ones, so the last preloaded box wins when both exist. The result is null
    // when no question was asked, and the box is taken out before Reset empties the manager, so
    // the next call cannot return an old question.
    std::vector<PopupDataContext::Ptr> boxes = UIPopupManager::Queue();
    boxes.insert(boxes.end(), UIPopupManager::PreLoad().begin(), UIPopupManager::PreLoad().end());
    PopupDataContext::Ptr box = boxes.empty() ? nullptr : boxes.back();
    UIPopupManager::Reset();
    return box;
  }
  // Answers the panel's last question: confirm (0) or cancel (1).
  void Press(int button) {
    // Value 0 picks the positive action and any other value the negative one. A failed ASSERT ends
    // Press alone and not the calling test, so the expectations after the call still run. The
    // frame step at the end lets the panel react to the answer.
    PopupDataContext::Ptr box = TakeBox();
    ASSERT_NE(box, nullptr);
    const PopupDataContext::Action& answer = button == 0 ? box->onPositiveAction : box->onNegativeAction;
    ASSERT_TRUE(answer);
    answer();
    frames.Step();
  }

  // Declared first, so it is in force before the services and the panel are made and log output
  // below Fatal stays quiet for the fixture's whole life.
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
  RecordingChat chat;
  ScopedFace<ChatFace> chatFace{&chat};
  RecordingGuildsParties guilds;
  ScopedFace<GuildsPartiesFace> guildsFace{&guilds};
  RecordingQuests quests;
  ScopedFace<QuestsFace> questsFace{&quests};
  RecordingPvp pvp;
  ScopedFace<PvpFace> pvpFace{&pvp};
  RecordingCombat combat;
  ScopedFace<CombatFace> combatFace{&combat};
  RecordingTooltips tooltips;
  ScopedFace<TooltipsFace> tooltipsFace{&tooltips};
  // The map is the real implementation and not a recorder. The panel is bound to its Map(), and
  // the tests fire OnHideEvent on that same object to stand for the map closing.
  MirelWorldMap face;
  ScopedFace<WorldMapFace> worldMapFace{&face};
  UIWorldmapPanel* panel = nullptr;
};

// CapsuleModelClickMove merely opens the touch panel; the request leaves when that panel's button
// is pressed, without a question box and without waiting for the map to close. The position sent
// is the second argument, (12, 0, -7), and not the third. The place is given by cuid and position,
// so tower, floor and waypoint type stay 0.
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

// The help bubble shows with its text; a map position puts it 50 pixels
// above that point's screen position, the zero vector leaves it in place.
TEST_F(UIWorldmapPanelTest, TheHelpBubbleShowsItsTextAboveTheGivenPoint) {
  engine::SceneObject* bubble = panel->_helpMessage.Get();
  ASSERT_NE(bubble, nullptr);
  EXPECT_FALSE(bubble->activeSelf());
  // Provides a main camera for the case where the map has none of its own.
  engine::SceneObject* eye = engine::SceneObject::Create("eye");
  eye->AddComponent<engine::Camera>();
  eye->SetTag("MainCamera");
  // The expected place is worked out through the map's camera if there is one and through the main
  // camera otherwise. Using a different camera would give another screen point and a false
  // mismatch.
  engine::Camera* camera = face.WorldmapCamera() ? face.WorldmapCamera() : engine::Camera::main();
  ASSERT_NE(camera, nullptr);
  const engine::Vector3 point(1, 0, 10);
  const engine::Vector3 screen = camera->WorldToScreenPoint(point);
  panel->ShowHelpMessage(true, "tap a floor", point);
  EXPECT_TRUE(bubble->activeSelf());
  EXPECT_EQ(panel->_helpText->text(), "tap a floor");
  EXPECT_FLOAT_EQ(bubble->transform()->position().x, screen.x);
  EXPECT_FLOAT_EQ(bubble->transform()->position().y, screen.y + 50.0f);
  panel->ShowHelpMessage(false, "", engine::Vector3());
  EXPECT_FALSE(bubble->activeSelf());
  EXPECT_FLOAT_EQ(bubble->transform()->position().y, screen.y + 50.0f) << "no point keeps the place";
  engine::SceneObject::Destroy(eye);
}

// Opening the map keeps a simple NPC interaction window drawn over it.
TEST_F(UIWorldmapPanelTest, OpeningTheMapPutsTheSimpleNpcWindowAfterIt) {
  OpenOnField(40);
  // ShowInit is the step that reorders the windows; OpenOnField alone activates the panel and does
  // not call it.
  panel->ShowInit();
  EXPECT_TRUE(quests.Has("PlaceNPCInteractionSimpleAfter(UIWorldmapPanel)"));
}

// On the opened field view every button the panel shows takes a press at
// its centre: no caption, icon or other part lies over it.
TEST_F(UIWorldmapPanelTest, EveryShownButtonTakesAPressAtItsCentre) {
  using engine::testing::UiTestScene;
  // The panel is built without a canvas, so a press test needs an event system and a screen
  // canvas, and the panel has to be moved under that canvas before takers can be looked up.
  UiTestScene::MakeEventSystem();
  engine::Canvas* screen = UiTestScene::MakeCanvas("Screen");
  panel->sceneObject()->transform()->SetParent(screen->transform(), false);
  // The play scene starts before the panel opens, since the waypoints behind the fast-move buttons
  // live with it.
  SceneLifecycle::Start(LifecycleScene::Play);
  OpenOnField(40);
  panel->_root->SetActive(true);  // the map's opening has finished
  // Brings up the union, field and tower fast-move buttons for floor 3; the loop below requires
  // every listed button to be active.
  panel->ShowCurrentFloorFastMoveBtn(3);
  frames.Step();
  const std::pair<const char*, engine::Button*> buttons[] = {
      {"world map", panel->_worldMapBtn.Get()},       {"my location", panel->_myLocationMapBtn.Get()},
      {"to the tower", panel->_gotoTowerBtn.Get()},   {"floor info", panel->_worldMapInfoBtn.Get()},
      {"fast union", panel->_fastMoveUnionBtn.Get()}, {"fast field", panel->_fastMoveFieldBtn.Get()},
      {"fast tower", panel->_fastMoveTowerBtn.Get()}, {"walk", panel->_moveWalkBtn.Get()},
      {"teleport", panel->_moveTeleportBtn.Get()},    {"scroll", panel->_buyTeleportBtn.Get()},
  };
  for (const auto& [name, button] : buttons) {
    ASSERT_NE(button, nullptr) << name;
    ASSERT_TRUE(button->sceneObject()->activeInHierarchy()) << name;
    // The taker is the object that would receive a press at that point. It must be the button
    // object itself, so a caption or icon that catches the press fails the check even when it is
    // the button's own child.
    EXPECT_EQ(UiTestScene::TakerAtCentreOf(button->sceneObject()), button->sceneObject()) << name;
  }
  SceneLifecycle::End(LifecycleScene::Play);
}

// A press in the middle of a shown floor row reaches the row's button: the
// floor number and the marks on the row let it through.
TEST_F(UIWorldmapPanelTest, APressOnAFloorRowReachesItsButton) {
  using engine::testing::UiTestScene;
  UiTestScene::MakeEventSystem();
  engine::Canvas* screen = UiTestScene::MakeCanvas("Screen");
  panel->sceneObject()->transform()->SetParent(screen->transform(), false);
  OpenOnField(5);
  panel->_root->SetActive(true);  // the map's opening has finished
  frames.Step();
  int shown = 0;
  // Empty slots and rows whose button is hidden are passed over, because with a roof of 5 not
  // every row of the list is in use.
  for (UIFloorInfoItem* row : panel->FloorInfoItems()) {
    if (!row || !row->button->sceneObject()->activeInHierarchy()) continue;
    ++shown;
    EXPECT_EQ(UiTestScene::TakerAtCentreOf(row->button->sceneObject()), row->button->sceneObject());
  }
  // Without this count the loop would pass even if no row were visible.
  EXPECT_GT(shown, 0);
  // The right menu's two tabs take their presses too.
  int tabs = 0;
  // Collects inactive toggles as well and then filters them, so the count at the end is about the
  // tabs that really show.
  for (engine::Toggle* tab : panel->_rightMenuCatagoryTab->sceneObject()->GetComponentsInChildren<engine::Toggle>(true)) {
    if (!tab->sceneObject()->activeInHierarchy()) continue;
    ++tabs;
    engine::SceneObject* taker = UiTestScene::TakerAtCentreOf(tab->sceneObject());
    // A child of the tab may take the press here, since it still belongs to the tab. The row check
    // above is stricter and wants the button object itself.
    EXPECT_TRUE(taker && (taker == tab->sceneObject() || taker->transform()->IsChildOf(tab->transform())))
        << tab->sceneObject()->name();
  }
  EXPECT_EQ(tabs, 2);
}

// The shown floor's field model stands a floor height above the one below.
TEST_F(UIWorldmapPanelTest, TheFloorHeightIsTheShownFloorsOutsideAPlaySceneNothing) {
  // Without a play scene or without a bound map the result is plain 0 and the given 5 is dropped
  // too. Otherwise it is one floor height for each floor below plus the given offset, so physical
  // floor 3 gives two floor heights plus 5.
  OpenOnField(40);
  EXPECT_FLOAT_EQ(panel->GetModifyFloorHeight(5.0f), 0.0f) << "no play scene";
  SceneLifecycle::Start(LifecycleScene::Play);
  const int floor = panel->Worldmap()->GetPhysicalFloor();
  // Guards the formula: at floor 0 the factor would be -1 and the expected height negative.
  ASSERT_GE(floor, 1);
  EXPECT_FLOAT_EQ(panel->GetModifyFloorHeight(5.0f), MirelWorldmap::FIELD_MAP_FLOOR_HEIGHT * (floor - 1) + 5.0f);
  panel->Bind(nullptr);
  EXPECT_FLOAT_EQ(panel->GetModifyFloorHeight(5.0f), 0.0f) << "no map";
  panel->Bind(&face.Map());
  SceneLifecycle::End(LifecycleScene::Play);
}

// The floor's fast-move buttons stand half a row above the selected row.
TEST_F(UIWorldmapPanelTest, TheFastMoveButtonsStandHalfARowAboveTheSelectedFloor) {
  SceneLifecycle::Start(LifecycleScene::Play);  // the waypoints live with the play scene
  OpenOnField(40);
  ASSERT_NE(panel->SelectedFloorItem(), nullptr);
  // The buttons are placed from the selected row, which is why the row is asserted first.
  panel->ShowCurrentFloorFastMoveBtn(3);
  ASSERT_TRUE(panel->_fastMoveBtns->activeSelf());
  EXPECT_FLOAT_EQ(panel->_fastMoveBtns->transform()->position().y,
                  panel->SelectedFloorItem()->transform()->position().y + panel->FloorItemHeight() * 0.5f);

  // A touch on the buttons keeps them; one elsewhere hides them, unless a
  // normal tutorial plays.
  const engine::Vector3 onButtons = panel->_fastMoveBtns->transform()->position();
  panel->CheckTouchHide(onButtons);
  EXPECT_TRUE(panel->_fastMoveBtns->activeSelf());
  tutorials.isPlayingNormal = true;
  // The same far-off point is tried with and without the tutorial flag, so the flag alone explains
  // why the buttons stay the first time and go the second.
  panel->CheckTouchHide({-5000, -5000, 0});
  EXPECT_TRUE(panel->_fastMoveBtns->activeSelf());
  tutorials.isPlayingNormal = false;
  panel->CheckTouchHide({-5000, -5000, 0});
  EXPECT_FALSE(panel->_fastMoveBtns->activeSelf());
  SceneLifecycle::End(LifecycleScene::Play);
}

// Each fast-move button's quest marker asks for its side's quests of the
// floor the buttons stand beside, and shows only while one matches.
TEST_F(UIWorldmapPanelTest, TheFastMoveButtonsQuestMarkersFollowTheirFloorAndSide) {
  SceneLifecycle::Start(LifecycleScene::Play);
  OpenOnField(40);
  quests.markedQuests = {{"q1", 7, false, "main", false}};
  // Opening the panel already asks for quest markers for the foot button. Clearing the record
  // makes the two conditions counted below belong to the fast-move buttons alone, field first and
  // tower second.
  quests.markerConditions.clear();
  panel->ShowCurrentFloorFastMoveBtn(5);
  ASSERT_EQ(quests.markerConditions.size(), 2u);
  EXPECT_EQ(quests.markerConditions[0].type, QuestsFace::QuestMarkerCondition::FIELD_AND_FLOOR);
  EXPECT_EQ(quests.markerConditions[1].type, QuestsFace::QuestMarkerCondition::TOWER_AND_FLOOR);
  for (const QuestsFace::QuestMarkerCondition& asked : quests.markerConditions) EXPECT_EQ(asked.floor, 5);
  EXPECT_TRUE(panel->_fastMoveFieldBtnUIQuestIcon->sceneObject()->activeSelf());
  EXPECT_TRUE(panel->_fastMoveTowerBtnUIQuestIcon->sceneObject()->activeSelf());
  // With no marked quest left, both markers still move on to floor 6 but hide. The floor a marker
  // asks for and its visibility are thus separate results of the same call.
  quests.markedQuests.clear();
  panel->ShowCurrentFloorFastMoveBtn(6);
  EXPECT_EQ(panel->_fastMoveFieldBtnUIQuestIcon->Floor(), 6);
  EXPECT_FALSE(panel->_fastMoveFieldBtnUIQuestIcon->sceneObject()->activeSelf());
  EXPECT_FALSE(panel->_fastMoveTowerBtnUIQuestIcon->sceneObject()->activeSelf());
  SceneLifecycle::End(LifecycleScene::Play);
}

// Party matching asks for the shown floor's field or tower interior, and
// nothing while a world-map waiting entry stands, without floor info or in
// other areas.
TEST_F(UIWorldmapPanelTest, PartyMatchingAsksForTheShownSidesMap) {
  OpenOnField(40);
  // Two things feed the request: this call tells the panel which floor is shown, and the stored
  // tower info supplies the map ids for that floor.
  panel->UpdateCurrentFloorStatus(FloorInfo(3));
  KVNF::TTowerInfo floor;
  floor.set_floor(3);
  floor.set_floor_suid("ttower_0_101_3");
  floor.set_indoor_suid("ttower_1_101_3");
  MirelWorldmapData::UpdateData(floor, 0);
  // The field takes floor_suid and the tower interior indoor_suid, each prefixed with "MAP#". For
  // the Tower row that makes "MAP#ttower_1_101_3". A null string means that no request may leave.
  const struct {
    MirelAreaType area;
    bool waiting;
    const char* sent;
  } cases[] = {{MirelAreaType::Field, false, "SendPartyMatching(MAP#ttower_0_101_3,2,1)"},
               {MirelAreaType::Tower, false, "SendPartyMatching(MAP#ttower_1_101_3,2,1)"},
               {MirelAreaType::Tower, true, nullptr},
               {MirelAreaType::World, false, nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.area));
    // Both the recorded calls and the waiting entries are cleared for each row, so neither an
    // earlier request nor the waiting entry of the third row leaks into the next one.
    guilds.calls.clear();
    actors.waittingEntryTypes.clear();
    if (c.waiting) actors.waittingEntryTypes.insert(UIWorldmapPanel::kWorldMapWaitingType);
    panel->SetAreaType(c.area);
    panel->OnClickPartyMatchingBtn();
    if (c.sent) {
      EXPECT_TRUE(guilds.Has(c.sent));
    } else {
      EXPECT_EQ(guilds.Count("SendPartyMatching"), 0);
    }
  }
  // With the stored data cleared there is no id to ask for, although Field is an area that sent a
  // request in the first row.
  MirelWorldmapData::Clear();
  panel->SetAreaType(MirelAreaType::Field);
  guilds.calls.clear();
  panel->OnClickPartyMatchingBtn();
  EXPECT_EQ(guilds.Count("SendPartyMatching"), 0) << "no floor info, no request";
}

// Follows a button walk through its stages: the click opens the question, the answer is taken by
// Press, and a confirmed destination is held until the map's hide event sends it. This walk
// carries no position, unlike one started by a tap on the map.
TEST_F(UIWorldmapPanelTest, TheWalkIsAskedFirstAndLeavesOnceTheMapHasClosed) {
  CurrentAreaParamData::Current().towerKey = 101;
  // Cancel sends nothing.
  panel->OnClickMoveWalkBtn();
  Press(1);
  // The hide event is fired after the cancel as well, because a destination wrongly kept would
  // leave at this point and not at the cancel itself.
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

// Each question of a move names its floor and destination kind with a blue
// confirm and a red cancel; only the scroll's is not modal.
TEST_F(UIWorldmapPanelTest, EveryMoveAsksItsOwnQuestionAndOnlyTheScrollsIsNotModal) {
  // The teleport and scroll questions have texts of their own; the walk uses the text from SetUp.
  // The scroll text has no placeholders, as the scroll question names no floor.
  strings.texts["UI_btn_floormove_msg"] = "Jump to {0} {1}?";
  strings.texts["map_move_scroll_buy"] = "Use a scroll?";
  CurrentAreaParamData::Current().towerKey = 101;
  // The floor is read from the map rather than written down, because this test does not open the
  // panel on a chosen floor.
  const int floor = panel->Worldmap()->GetPhysicalFloor();
  struct Row {
    std::function<void()> click;
    std::string text;
    bool modal;
  };
  // No move option was chosen before these clicks, so the destination placeholder is expected to
  // become the town text and not the field text.
  const Row rows[] = {
      {[this] { panel->OnClickMoveWalkBtn(); }, "Walk to " + std::to_string(floor) + " town?", true},
      {[this] { panel->OnClickMoveTeleportBtn(); }, "Jump to " + std::to_string(floor) + " town?", true},
      {[this] { panel->OnClickBuyTeleportBtn(); }, "Use a scroll?", false},
  };
  for (const Row& row : rows) {
    row.click();
    PopupDataContext::Ptr box = TakeBox();
    ASSERT_NE(box, nullptr) << row.text;
    EXPECT_EQ(box->mainContents, row.text);
    EXPECT_EQ(box->isModal, row.modal) << row.text;
    EXPECT_EQ(box->positiveButtonColor, PopupDataContext::BUTTON_COLOR::BLUE);
    EXPECT_EQ(box->negativeButtonColor, PopupDataContext::BUTTON_COLOR::RED);
    ASSERT_TRUE(box->onNegativeAction);
    // Runs the cancel action directly and not through Press, since TakeBox has already removed the
    // box from the manager.
    box->onNegativeAction();
    face.Map().OnHideEvent();
    EXPECT_TRUE(Dests().empty()) << row.text << ": cancel sends nothing";
  }
  // The scroll goes with the teleport item and nowhere in particular.
  panel->OnClickBuyTeleportBtn();
  Press(0);
  face.Map().OnHideEvent();
  ASSERT_EQ(Dests().size(), 1u);
  // The expected item comes from the same game value entry the panel names by its constant, so a
  // change in the data table does not break the test.
  EXPECT_EQ(Dests()[0]->fix_item(), GameSystemValueData::GetValueById(UIWorldmapPanel::kTeleportItemValueId));
  EXPECT_EQ(Dests()[0]->ttowerkey(), 0);
  EXPECT_EQ(Dests()[0]->waypoint_type(), 0);
}

// Floor 0 means no floor suffix. For 12 the title gains "(12F)", where the letter is the
// commonUI_floor text. The second treasure call changes both the flag and the count, so it does
// not tell which of them empties the text; the counter object itself stays active in both cases.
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

// Floor 8 over a roof of 7 hides the tower button, while floor 8 with a roof of 8 shows it, so the
// roof floor itself still counts as inside the tower. The field button's lock image is separate
// from its ability to take presses: in the first half it refuses presses without showing the lock.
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

// Going from Field to Tower leaves Tower as the current type and Field as the previous one, and
// swaps the map parts that show.
TEST_F(UIWorldmapPanelTest, TheAreaTypeKeepsThePreviousOne) {
  panel->SetAreaType(MirelAreaType::Field);
  panel->SetAreaType(MirelAreaType::Tower);
  EXPECT_EQ(panel->CurAreaType(), MirelAreaType::Tower);
  EXPECT_EQ(panel->PrevAreaType(), MirelAreaType::Field);
  EXPECT_TRUE(panel->_towermapUI->activeSelf());
  EXPECT_FALSE(panel->_villagemapUI->activeSelf());
  // The union and world views hide the recommended party size.
  for (const MirelAreaType area : {MirelAreaType::Union, MirelAreaType::World}) {
    // Switched on by hand before each change, so that SetAreaType must be what hides it.
    panel->_uiRecommendStaff->sceneObject()->SetActive(true);
    panel->SetAreaType(area);
    EXPECT_FALSE(panel->_uiRecommendStaff->sceneObject()->activeSelf()) << static_cast<int>(area);
  }
}

// The expected values fit ratio minus 2, held between 0 and roof minus 7. Ratio 20 in a 40-floor
// tower gives 18, ratio 39 would give 37 and stops at 33, and ratio 1 would go below zero and
// becomes 0. A roof of 7 or less leaves no room to scroll. The result counts rows, not pixels: the
// row height of 56 does not appear in it.
TEST_F(UIWorldmapPanelTest, TheFloorListScrollsWithTheTowerAndShortTowersNeverScroll) {
  struct Case {
    int roof;
    float ratio;
    float rows;
  };
  for (const Case& c : {Case{5, 0, 0}, Case{5, 30, 0}, Case{7, 20, 0}, Case{40, 1, 0}, Case{40, 20, 18},
                        Case{40, 39, 33}, Case{40, 60, 33}}) {
    EXPECT_FLOAT_EQ(UIWorldmapPanel::FloorInfoScrollOffset(56, c.roof, c.ratio), c.rows)
        << "roof " << c.roof << ", ratio " << c.ratio;
  }
  EXPECT_FLOAT_EQ(UIWorldmapPanel::FloorInfoScrollOffset(0, 40, 20), 0) << "no row height, no scroll";
}

// With a roof of 5 the remaining rows stay in the list but inactive, so each loop skips them. The
// selected row is floor 3, taken from the area data that OpenOnField filled in.
TEST_F(UIWorldmapPanelTest, FloorRowsStopAtTheRoofAndMarkTheShownFloor) {
  OpenOnField(5);
  ASSERT_TRUE(panel->HasFloorInfoScrollView());
  int shown = 0;
  for (UIFloorInfoItem* row : panel->FloorInfoItems()) {
    if (!row->sceneObject()->activeSelf()) continue;
    ++shown;
    EXPECT_LE(row->ItemFloor(), 5);
  }
  EXPECT_EQ(shown, 5);
  ASSERT_NE(panel->SelectedFloorItem(), nullptr);
  EXPECT_EQ(panel->SelectedFloorItem()->ItemFloor(), 3);
  // The rows stand in the list's viewport, floor 1 at the bottom.
  panel->MoveFloorInfoItem(0);
  // The scroll is set to the start first and given a frame to settle; rows are measured only after
  // that.
  frames.Step();
  const engine::Rect view =
      engine::RectTransformUtility::ScreenRect(panel->_floorInfoScrollView->viewport(), nullptr);
  for (UIFloorInfoItem* row : panel->FloorInfoItems()) {
    if (!row->sceneObject()->activeSelf()) continue;
    const engine::Rect at = engine::RectTransformUtility::ScreenRect(engine::RectTransform::Of(row->sceneObject()), nullptr);
    // One pixel of slack on either edge absorbs rounding in the layout.
    EXPECT_GE(at.y, view.y - 1) << "floor " << row->ItemFloor() << " at " << at.y << " of " << view.y << ".." << view.y + view.height;
    EXPECT_LE(at.y + at.height, view.y + view.height + 1) << "floor " << row->ItemFloor() << " at " << at.y;
  }
}

// The mark for a floor sits at index floor minus 1: the party member on floor 6 is at 5, the
// friend on floor 4 at 3, the player on floor 3 at 2. The list has 500 entries however high the
// tower is.
TEST_F(UIWorldmapPanelTest, FloorMarksComeFromPartyFriendsAndThePlayer) {
  actors.areaType = static_cast<int>(MirelAreaType::Field);
  Member(1, "ttower_0_101_6", 0);
  // The second friend has floor 0, which would lead to index -1, so an entry like this must be
  // skipped before the list is touched.
  chat.friendLocations = {{"g1", "ttower_0_101_4", "Ann", 4, 0, {}, {}}, {"g2", "mirelUnion", "Bob", 0, 0, {}, {}}};
  OpenOnField(40);
  const std::vector<FloorInfoItemData>& marks = panel->FloorInfoItemDataList();
  ASSERT_EQ(marks.size(), 500u);
  EXPECT_TRUE(marks[5].bParty);
  EXPECT_TRUE(marks[3].bFriend);
  EXPECT_TRUE(marks[2].bMe) << "the player stands on floor 3 of the shown tower";
  int friends = 0;
  for (const FloorInfoItemData& m : marks) friends += m.bFriend ? 1 : 0;
  EXPECT_EQ(friends, 1) << "a friend on floor 0 sets no mark";
  // In another tower the player's mark goes.
  actors.towerFloor = MirelTowerFloor{102, 3};
  // Moving the player changes nothing by itself; the marks are worked out again in this call. The
  // list is then fetched afresh and not read through the earlier reference.
  panel->RefreshFloorItemMark();
  EXPECT_FALSE(panel->FloorInfoItemDataList()[2].bMe);
}

TEST_F(UIWorldmapPanelTest, QuestPlacesMarkTheirFloorsActiveOrCompletableAndGoWhenThePanelHides) {
  // The places are judged through the quest store. State 3 gives the completable mark and state 2
  // the active one, and a quest missing from the store counts as active.
  quests.hasQuestManager = true;
  quests.questStates["q-done"] = {3, {}};
  quests.questStates["q-open"] = {2, {}};
  // Floor 7 twice: the later place decides; an unknown quest is active; floor 0 marks nothing.
  const auto at = [](int floor, const char* cuid, const char* quest) {
    QuestsFace::QuestLocation place;
    place.floor = floor;
    place.cuid = cuid;
    place.quest_id = quest;
    return place;
  };
  // Floor 7 is first marked completable by "q-done" and then active by "q-open". The later place
  // has to clear the earlier flag, so exactly one of the two remains on that floor.
  quests.questLocations = {at(2, "c2", "q-done"), at(4, "c4", "q-unknown"), at(7, "c7", "q-done"),
                           at(7, "c7", "q-open"), at(0, "c0", "q-open")};
  OpenOnField(40);
  const std::vector<FloorInfoItemData>& marks = panel->FloorInfoItemDataList();
  EXPECT_TRUE(marks[1].bQuestComplete);
  EXPECT_FALSE(marks[1].bQuestActive);
  EXPECT_TRUE(marks[3].bQuestActive) << "a quest the store does not hold";
  EXPECT_TRUE(marks[6].bQuestActive);
  EXPECT_FALSE(marks[6].bQuestComplete);
  int marked = 0;
  for (const FloorInfoItemData& m : marks) marked += m.bQuestActive || m.bQuestComplete ? 1 : 0;
  // Floors 2, 4 and 7 carry a mark. Floor 7 counts once despite its two places, and floor 0 has no
  // entry.
  EXPECT_EQ(marked, 3);
  panel->OnHide(nullptr);
  EXPECT_EQ(quests.Count("ClearQuestCommunityLocationInfo"), 1);
}

// The icon slot follows the member: index 1 is checked at slot 0 and index 2 at slot 1. On the
// tower side the roles swap, so the field button shows the member who is outside. The world view
// leads to neither side and clears both sets of icons.
TEST_F(UIWorldmapPanelTest, TheFootButtonShowsOnlyPartyMembersOnTheOtherSideOfTheShownFloor) {
  Member(1, "ttower_0_101_3", 0);  // in the field of floor 3
  Member(2, "ttower_1_101_3", 1);  // in the tower of floor 3
  OpenOnField(40);
  // On the field the tower button leads in: only the member inside shows.
  EXPECT_FALSE(panel->_gotoTowerBtnPartyIcons[0]->sceneObject()->activeSelf());
  EXPECT_TRUE(panel->_gotoTowerBtnPartyIcons[1]->sceneObject()->activeSelf());
  panel->SetAreaType(MirelAreaType::Tower);
  EXPECT_TRUE(panel->_gotoFieldBtnPartyIcons[0]->sceneObject()->activeSelf());
  EXPECT_FALSE(panel->_gotoFieldBtnPartyIcons[1]->sceneObject()->activeSelf());
  panel->SetAreaType(MirelAreaType::World);
  for (const auto& icon : panel->_gotoFieldBtnPartyIcons) EXPECT_FALSE(icon->sceneObject()->activeSelf());
  for (const auto& icon : panel->_gotoTowerBtnPartyIcons) EXPECT_FALSE(icon->sceneObject()->activeSelf());
}

TEST_F(UIWorldmapPanelTest, TheFootButtonsQuestMarkerAsksForTheShownFloorOfTheMapsTower) {
  quests.markedQuests = {{"q1", 7, false, "main", false}};
  OpenOnField(40);
  // On the field the tower button leads in: its marker shows the quests of
  // the floor's tower interior.
  ASSERT_FALSE(quests.markerConditions.empty());
  // The last condition recorded is the one from the latest change of view. This reference is read
  // before the next SetAreaType, which adds to the same list.
  const QuestsFace::QuestMarkerCondition& asked = quests.markerConditions.back();
  EXPECT_EQ(asked.type, QuestsFace::QuestMarkerCondition::TOWER_AND_FLOOR);
  EXPECT_EQ(asked.floor, 3);
  EXPECT_EQ(asked.worldmapTowerKey, 101);
  EXPECT_TRUE(panel->_gotoTowerBtnUIQuestIcon->sceneObject()->activeSelf());
  panel->SetAreaType(MirelAreaType::Tower);
  EXPECT_EQ(quests.markerConditions.back().type, QuestsFace::QuestMarkerCondition::FIELD_AND_FLOOR);
  EXPECT_TRUE(panel->_gotoFieldBtnUIQuestIcon->sceneObject()->activeSelf());
  // With the quests gone the marker is worked out again on the next change of area and hides, even
  // though it asks for the same floor.
  quests.markedQuests.clear();
  panel->SetAreaType(MirelAreaType::Field);
  EXPECT_FALSE(panel->_gotoTowerBtnUIQuestIcon->sceneObject()->activeSelf());
}

// The loop returns to the world view before each area, so the button is hidden every time and must
// be brought back by the change under test.
TEST_F(UIWorldmapPanelTest, TheWorldMapButtonComesBackAfterTheWorldViewGreyedUntilTheViewAllowsIt) {
  OpenOnField(40);
  engine::Button* button = panel->_worldMapBtn.Get();
  ASSERT_NE(button, nullptr);
  panel->SetAreaType(MirelAreaType::World);
  EXPECT_FALSE(button->sceneObject()->activeSelf()) << "the world view has no way to itself";
  for (const MirelAreaType area : {MirelAreaType::Union, MirelAreaType::Field, MirelAreaType::Tower}) {
    panel->SetAreaType(MirelAreaType::World);
    panel->SetAreaType(area);
    EXPECT_TRUE(button->sceneObject()->activeSelf()) << static_cast<int>(area);
    EXPECT_TRUE(button->interactable()) << static_cast<int>(area);
  }
  // Without the player's actor the view stops after the shared first step:
  // the button stands, but greyed.
  panel->SetAreaType(MirelAreaType::World);
  actors.controlActorId = 0;
  // Showing the button and enabling it are separate steps. The shared first step shows it greyed,
  // and the later step that enables it needs the player's actor.
  panel->SetAreaType(MirelAreaType::Field);
  EXPECT_TRUE(button->sceneObject()->activeSelf());
  EXPECT_FALSE(button->interactable());
  EXPECT_TRUE(panel->_footMenu->activeSelf()) << "the foot menu stays as it was";
}

// OnShow writes the title and the back image flag into the caller's parameter object. That object
// comes from a pool, so it is pushed back once it has been read and must not be used afterwards. A
// null parameter is allowed and leaves no title to write.
TEST_F(UIWorldmapPanelTest, TheTopBarTakesTheMapTitleWithoutItsBackImage) {
  strings.texts["map_title"] = "Map";
  ShowUIContentsParam* param = ShowUIContentsParam::Pop("");
  panel->OnShow(param, {});
  EXPECT_EQ(param->TitleStr, "Map");
  EXPECT_FALSE(param->IsActiveTopbarBackImage);
  ShowUIContentsParam::Push(param);
  panel->OnShow(nullptr, {});
}

TEST_F(UIWorldmapPanelTest, TheWeatherForecastShowsForEveryAreaButTheWorldView) {
  OpenOnField(40);
  UIWeatherForecastPanel* forecast = panel->_uiWeatherForecastPanel.Get();
  ASSERT_NE(forecast, nullptr);
  EXPECT_EQ(forecast->_weatherDataType, UIWeatherForecastPanel::WeatherDataType::Worldmap);
  EXPECT_TRUE(forecast->IsSubscribed());
  // The world view ends the subscription as well as hiding the forecast. The Union view that
  // follows proves that both come back.
  panel->SetAreaType(MirelAreaType::World);
  EXPECT_FALSE(forecast->IsSubscribed());
  EXPECT_FALSE(forecast->_rootObj->activeSelf());
  panel->SetAreaType(MirelAreaType::Union);
  EXPECT_TRUE(forecast->IsSubscribed());
  EXPECT_TRUE(forecast->_rootObj->activeSelf());
}

// Status 1 on the stored floor data opens the reward tab even though the Tower side is shown. With
// status 2 the tab follows the shown side, giving tower monsters and then field monsters.
TEST_F(UIWorldmapPanelTest, TheInfoPopupOpensOnTheRewardWhenItWaitsElseOnTheShownSide) {
  OpenOnField(40);
  panel->UpdateCurrentFloorStatus(FloorInfo(3));
  KVNF::TTowerInfo ready;
  ready.set_floor(3);
  ready.set_floor_suid("ttower_0_101_3");
  ready.set_reward_status(1);
  MirelWorldmapData::UpdateData(ready, 0);
  panel->SetAreaType(MirelAreaType::Tower);
  panel->ShowWorldmapInfo(101, 3);
  UIWorldMapInfoPopup* popup = panel->InfoPopup();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->CurTabType(), UIWorldMapInfoPopup::InfoTabType::FloorRewardInfo);
  popup->Hide();
  // The panel lets go of the popup as soon as it hides, before the frame that follows. That frame
  // separates the closing from the next opening.
  EXPECT_EQ(panel->InfoPopup(), nullptr);
  frames.Step();
  ready.set_reward_status(2);
  MirelWorldmapData::UpdateData(ready, 0);
  panel->ShowWorldmapInfo(101, 3);
  ASSERT_NE(panel->InfoPopup(), nullptr);
  EXPECT_EQ(panel->InfoPopup()->CurTabType(), UIWorldMapInfoPopup::InfoTabType::MonsterInfo_Tower);
  panel->InfoPopup()->Hide();
  frames.Step();
  panel->SetAreaType(MirelAreaType::Field);
  panel->ShowWorldmapInfo(101, 3);
  ASSERT_NE(panel->InfoPopup(), nullptr);
  EXPECT_EQ(panel->InfoPopup()->CurTabType(), UIWorldMapInfoPopup::InfoTabType::MonsterInfo_Field);
}

// The floor reward tab reaches the popup that holds it among its parents,
// and the popup shows or hides the named category tab's notice mark.
TEST_F(UIWorldmapPanelTest, TheInfoPopupSetsTheNoticeMarkOfTheTabItsRewardTabNames) {
  OpenOnField(40);
  panel->ShowWorldmapInfo(101, 3);
  UIWorldMapInfoPopup* popup = panel->InfoPopup();
  ASSERT_NE(popup, nullptr);
  ASSERT_NE(popup->_uiFloorRewardInfo.Get(), nullptr);
  // The search includes inactive parents, so the reward tab finds its host even while part of the
  // popup is switched off. The host it finds must be this very popup.
  EXPECT_EQ(popup->_uiFloorRewardInfo->sceneObject()->GetComponentInParent<IWorldMapInfoHost>(true), popup);
  UICatagoryTabItem* item = popup->_uiCategoryTab->TabItem(2);
  ASSERT_NE(item, nullptr);
  ASSERT_NE(item->acNotice.Get(), nullptr);
  // On and then off, so at least the second pass has to change the mark.
  for (bool on : {true, false}) {
    popup->SetCategoryNotice(2, on);
    EXPECT_EQ(item->acNotice->activeSelf(), on);
  }
}

// A press inside the floor info popup stays in it; its close button and the
// dim outside close it.
TEST_F(UIWorldmapPanelTest, APressInsideTheInfoPopupDoesNotCloseIt) {
  using engine::testing::UiTestScene;
  UiTestScene::MakeEventSystem();
  engine::Canvas* screen = UiTestScene::MakeCanvas("Screen");
  OpenOnField(40);
  panel->ShowWorldmapInfo(101, 3);
  UIWorldMapInfoPopup* popup = panel->InfoPopup();
  ASSERT_NE(popup, nullptr);
  // The popup is moved onto the screen canvas for the taker lookup, and the frame after it lets
  // its layout settle under the new parent.
  popup->sceneObject()->transform()->SetParent(screen->transform(), false);
  frames.Step();
  engine::SceneObject* dim = popup->_backgroundButton->sceneObject();
  engine::Transform* frame = popup->sceneObject()->transform()->Find("Frame");
  ASSERT_NE(frame, nullptr);
  // Which part of the popup takes the press is left open; it just must not be the dim behind it,
  // because a press that falls through to the dim closes the popup.
  EXPECT_NE(UiTestScene::TakerAtCentreOf(frame->sceneObject()), dim) << "the middle of the popup";
  EXPECT_NE(UiTestScene::TakerAtCentreOf(popup->_titleParent.Get()), dim) << "the title";
  EXPECT_EQ(UiTestScene::TakerAtCentreOf(popup->_closeButton->sceneObject()), popup->_closeButton->sceneObject());
}

TEST_F(UIWorldmapPanelTest, AnInfoPopupDestroyedWithoutItsCloseStopsListeningToTheNotices) {
  OpenOnField(40);
  // Hiding the panel removes its own notice listener, so the single listener counted later is
  // certain to be the popup's.
  panel->sceneObject()->SetActive(false);
  ASSERT_TRUE(hud.noticeListeners.empty());
  panel->ShowWorldmapInfo(101, 3);
  UIWorldMapInfoPopup* popup = panel->InfoPopup();
  ASSERT_NE(popup, nullptr);
  ASSERT_EQ(hud.noticeListeners.size(), 1u) << "the open popup follows the reward notice";
  // Destroys the object directly and skips Hide, so the popup has to unsubscribe as part of its
  // destruction. A listener left behind would be called on a dead object at the next notice. The
  // panel must also report no popup afterwards.
  engine::SceneObject::DestroyImmediate(popup->sceneObject());
  EXPECT_TRUE(hud.noticeListeners.empty());
  EXPECT_EQ(panel->InfoPopup(), nullptr);
}

TEST_F(UIWorldmapPanelTest, TheInfoPopupAsksForTheFloorsMonstersAndKeepsTheLastEntryOfItsFloor) {
  OpenOnField(40);
  CurrentAreaParamData::Current().towerKey = 101;
  // Zero for the tower or the floor means the one being shown, here 101 and 3. The request covers
  // exactly one floor, so the range begins and ends with the same number.
  panel->ShowWorldmapInfo(0, 0);
  UIWorldMapInfoPopup* popup = panel->InfoPopup();
  ASSERT_NE(popup, nullptr);
  ASSERT_FALSE(InfoReqs().empty());
  const KVNF::cs_ttowermap_info_req& req = *InfoReqs().back();
  EXPECT_EQ(req.info_type(), 2);
  EXPECT_EQ(req.dimension_key(), 1);
  EXPECT_EQ(req.ttowerkey(), 101) << "tower 0 is the shown tower";
  EXPECT_EQ(popup->TargetFloor(), 3) << "floor 0 is the shown floor, before any floor status came";
  EXPECT_EQ(req.floor_range_begin(), popup->TargetFloor());
  EXPECT_EQ(req.floor_range_end(), popup->TargetFloor());
  KVNF::sc_ttowermap_info_res res;
  // Adds one answer entry with a single field monster and a tower monster whose key is one higher,
  // so 30 on the field comes with 31 in the tower. The tower side's id is the field id with "_in"
  // appended.
  const auto add = [&](int floor, const char* suid, int monster) {
    KVNF::TTowerInfo_UnitMonsterInfo* entry = res.add_monster_list();
    entry->set_floor(floor);
    entry->set_floor_suid(suid);
    entry->set_indoor_suid(std::string(suid) + "_in");
    KVNF::Map_MonsterInfo* m = entry->add_field_monster_list();
    m->set_actor_key(monster);
    m->set_min_lvl(1);
    m->set_max_lvl(4);
    entry->add_tower_monster_list()->set_actor_key(monster + 1);
  };
  add(popup->TargetFloor(), "first", 10);
  add(popup->TargetFloor() + 1, "other", 20);
  add(popup->TargetFloor(), "last", 30);
  // The entries for floor 3 are "first" and "last", and the later one replaces the earlier instead
  // of adding to it. That leaves one monster per side, 30 and 31; the entry for floor 4 is
  // ignored.
  popup->SetData(res);
  EXPECT_EQ(popup->FieldSuid(), "last");
  EXPECT_EQ(popup->TowerSuid(), "last_in");
  ASSERT_EQ(popup->FieldMonsterInfo().size(), 1u);
  EXPECT_EQ(popup->FieldMonsterInfo()[0].monster_key, 30);
  EXPECT_EQ(popup->FieldMonsterInfo()[0].areaType, MirelAreaType::Field);
  EXPECT_EQ(popup->FieldMonsterInfo()[0].max_lvl, 4);
  ASSERT_EQ(popup->TowerMonsterInfo().size(), 1u);
  EXPECT_EQ(popup->TowerMonsterInfo()[0].monster_key, 31);
  EXPECT_EQ(popup->TowerMonsterInfo()[0].areaType, MirelAreaType::Tower);
  // The tower overall answer fills it too; missing unit lists leave it empty.
  KVNF::TTowerInfo info;
  info.set_floor_suid("ttower_0_101_3");
  info.add_field_unit_list()->add_monster_list()->set_actor_key(7);
  // This overload takes a single tower info with the field list alone. The field list is replaced
  // by monster 7, and the tower list is emptied instead of keeping 31 from before.
  popup->SetData(101, info);
  EXPECT_EQ(popup->FieldSuid(), "ttower_0_101_3");
  ASSERT_EQ(popup->FieldMonsterInfo().size(), 1u);
  EXPECT_EQ(popup->FieldMonsterInfo()[0].monster_key, 7);
  EXPECT_TRUE(popup->TowerMonsterInfo().empty());
  popup->Hide();
}

// The panel stays hidden after SetUp, so the first forecast must not reach the camera hook. Once
// it is shown, the same forecast loads effect 2. An answer without infos and an info without
// weather then have nothing to load, so the final list holds a single 2.
TEST_F(UIWorldmapPanelTest, OnlyTheShownPanelTakesTheForecastsWeatherAndAnEmptyForecastChangesNothing) {
  std::vector<int> loaded;
  MirelWorldmap::CameraHooks hooks;
  hooks.loadWeatherEffect = [&](int id) { loaded.push_back(id); };
  face.Map().SetCameraHooks(hooks);
  KVNF::sc_weather_forecast_res res;
  res.add_infos()->add_weather()->set_weather_type(2);
  MirelHelper::EventWeatherForecastRes.Invoke(res);
  EXPECT_TRUE(loaded.empty()) << "a hidden map keeps its weather";
  panel->sceneObject()->SetActive(true);
  MirelHelper::EventWeatherForecastRes.Invoke(res);
  MirelHelper::EventWeatherForecastRes.Invoke(KVNF::sc_weather_forecast_res());
  KVNF::sc_weather_forecast_res noWeather;
  noWeather.add_infos();
  MirelHelper::EventWeatherForecastRes.Invoke(noWeather);
  EXPECT_EQ(loaded, std::vector<int>{2});
}

}  // namespace

namespace {

// Reads false for an empty reference as well as for an inactive object, so an expectation of
// hidden also holds when nothing is referenced.
bool Shown(const engine::Ref<engine::SceneObject>& object) { return object && object->activeSelf(); }

TEST_F(UIWorldmapPanelTest, TheShownFloorsRewardNoticeMarksTheInfoButtonAndFollowsEveryNoticeChange) {
  OpenOnField(40);
  // The skill HUD has to be present before OnShow, since that call is what hides its item slots.
  combat.skillHud = true;
  panel->OnShow(nullptr, {});
  EXPECT_TRUE(combat.Has("SetActiveUseItemSlot(false)")) << "the skill HUD's potion slots hide under the map";
  ASSERT_EQ(hud.noticeListeners.size(), 1u) << "the panel listens to the notices while it shows";
  strings.texts["map_arrive_reward"] = "Reward";
  strings.texts["btn_action04"] = "Info";
  // The notice is keyed by tower and floor, so the value set below concerns floor 3 of tower 101
  // alone. Value 1 gives the reward look: the dot, the second icon and the reward caption. Value 2
  // gives the plain look.
  const std::string key = MirelNoticeManager::GetWorldMapNoticeKey(101, 3);
  hud.noticeValues[key] = 1;
  panel->UpdateCurrentFloorStatus(FloorInfo(3));
  ASSERT_EQ(panel->_rewardNoticeArray.size(), 1u);
  EXPECT_TRUE(Shown(panel->_rewardNoticeArray[0]));
  EXPECT_FALSE(Shown(panel->_worldMapInfoIcons[0]));
  EXPECT_TRUE(Shown(panel->_worldMapInfoIcons[1]));
  EXPECT_EQ(panel->_worldMapInfoBtnText->text(), "Reward");

  hud.noticeValues[key] = 2;
  // Only the notice is announced here and the floor status is not sent again, so the listener
  // alone has to bring the button up to date.
  hud.NotifyNotices();
  EXPECT_FALSE(Shown(panel->_rewardNoticeArray[0]));
  EXPECT_TRUE(Shown(panel->_worldMapInfoIcons[0]));
  EXPECT_FALSE(Shown(panel->_worldMapInfoIcons[1]));
  EXPECT_EQ(panel->_worldMapInfoBtnText->text(), "Info");

  panel->sceneObject()->SetActive(false);
  EXPECT_TRUE(hud.noticeListeners.empty()) << "a hidden panel stops listening";
}

TEST_F(UIWorldmapPanelTest, TheWorldMapButtonsDotMarksATowerRewardWaitingInAnotherTower) {
  OpenOnField(40);
  // The shown tower 101 does not count towards the dot; one other tower in the notice is enough.
  // Tower 103 also lights it although it is missing from this array, so the array does not limit
  // which towers count.
  panel->_towerKeyArray = {101, 102};
  const struct {
    std::vector<int> towers;
    bool dot;
  } cases[] = {{{}, false}, {{101}, false}, {{102}, true}, {{101, 102}, true}, {{103}, true}};
  for (const auto& c : cases) {
    hud.noticeDetails[UIWorldmapPanel::kTowerNoticeKey] = c.towers;
    panel->NoticeUpdate();
    EXPECT_EQ(Shown(panel->_worldMapBtnNotiImg), c.dot) << c.towers.size() << " towers";
  }
  // The last row left tower 103 in the notice, so the dot goes because of the click and not
  // because the reward went.
  panel->OnClickWorldMapBtn();
  EXPECT_FALSE(Shown(panel->_worldMapBtnNotiImg)) << "going to the world view takes the dot away";
  for (const auto type : {UIWorldmapPanel::NoticeIconType::ChangeField, UIWorldmapPanel::NoticeIconType::ChangeTower}) {
    panel->SetNotice(type, true);
  }
  EXPECT_TRUE(Shown(panel->_gotoFieldBtnNotiImg));
  EXPECT_TRUE(Shown(panel->_gotoTowerBtnNotiImg));
}

TEST_F(UIWorldmapPanelTest, ADisabledButtonIsGreyedAndAnEnabledOneShownInFull) {
  // An enabled button gives its first image an alpha of its own and the other images and the
  // caption full alpha. A disabled one uses a single alpha for all of them.
  const struct {
    bool active;
    float firstImage;
    float otherImage;
    float label;
  } cases[] = {{true, UIWorldmapPanel::kFirstImageAlpha, 1.0f, 1.0f},
               {false, UIWorldmapPanel::kDisabledAlpha, UIWorldmapPanel::kDisabledAlpha,
                UIWorldmapPanel::kDisabledAlpha}};
  // The info button holds three images: its two icons and its reward dot.
  engine::Button* button = panel->_worldMapInfoBtn.Get();
  engine::Transform* t = button->sceneObject()->transform();
  std::vector<engine::Image*> images;
  // Looks at direct children, which leaves out an image on the button object itself. The order of
  // the children decides which image counts as the first.
  for (int i = 0; i < t->childCount(); ++i)
    if (auto* image = t->GetChild(i)->sceneObject()->GetComponent<engine::Image>()) images.push_back(image);
  ASSERT_GE(images.size(), 2u);
  for (const auto& c : cases) {
    UIWorldmapPanel::SetEnableButton(c.active, button, panel->_worldMapInfoBtnText.Get());
    EXPECT_EQ(button->interactable(), c.active);
    EXPECT_FLOAT_EQ(images.front()->color().a, c.firstImage);
    for (std::size_t i = 1; i < images.size(); ++i) EXPECT_FLOAT_EQ(images[i]->color().a, c.otherImage);
    EXPECT_FLOAT_EQ(panel->_worldMapInfoBtnText->color().a, c.label);
    panel->SetEnableGotoTowerBtn(c.active);
    EXPECT_EQ(panel->_gotoTowerBtn->interactable(), c.active);
    EXPECT_FLOAT_EQ(panel->_gotoTowerBtnText->color().a, c.active ? UIWorldmapPanel::kFirstImageAlpha : c.label)
        << "a caption takes the alpha of the last image, here the button's only one";
  }
  // A call without a button or caption must pass quietly.
  UIWorldmapPanel::SetEnableButton(false, nullptr, nullptr);
  // Every image and the caption take the caption's own colour.
  panel->_worldMapInfoBtnText->SetColor(engine::Color{0.2f, 0.4f, 0.6f, 1.0f});
  // The first image is made red on purpose, so that it matches the others afterwards only if its
  // colour was replaced by the caption's.
  images.front()->SetColor(engine::Color{1.0f, 0.0f, 0.0f, 1.0f});
  UIWorldmapPanel::SetEnableButton(false, button, panel->_worldMapInfoBtnText.Get());
  for (engine::Image* image : images) {
    EXPECT_FLOAT_EQ(image->color().r, 0.2f);
    EXPECT_FLOAT_EQ(image->color().g, 0.4f);
    EXPECT_FLOAT_EQ(image->color().b, 0.6f);
  }
  EXPECT_FLOAT_EQ(panel->_worldMapInfoBtnText->color().b, 0.6f);
}

TEST_F(UIWorldmapPanelTest, TheSeasonAlarmShowsOnTheOrdealTowersFieldAndTowerOnly) {
  pvp.rankingStatuses[UIWorldmapSeasonAlaram::kSeasonRankingType] = {2, "Season 4", 100};
  OpenOnField(40);
  // Changed after the panel has opened, so each SetAreaType has to read the tower anew. The last
  // check depends on this too: it goes back to tower 101 and expects the season status to go.
  CurrentAreaParamData::Current().towerKey = UIWorldmapSeasonAlaram::kSeasonTowerKey;
  const struct {
    MirelAreaType area;
    bool shown;
  } cases[] = {{MirelAreaType::Field, true}, {MirelAreaType::Union, false}, {MirelAreaType::Tower, true},
               {MirelAreaType::World, false}};
  for (const auto& c : cases) {
    panel->SetAreaType(c.area);
    EXPECT_EQ(panel->uiWorldmapSeasonStatus->sceneObject()->activeSelf(), c.shown) << static_cast<int>(c.area);
  }
  CurrentAreaParamData::Current().towerKey = 101;
  panel->SetAreaType(MirelAreaType::Field);
  EXPECT_FALSE(panel->uiWorldmapSeasonStatus->sceneObject()->activeSelf()) << "another tower has no season";
}

TEST_F(UIWorldmapPanelTest, TheBossGaugeShowsOnTheOrdealTowerOnlyAndTakesTheServersStatus) {
  OpenOnField(40);
  // Opening the panel already makes gauge calls. The record is cleared before each step so that
  // the list compared belongs to that step alone.
  dungeons.calls.clear();
  panel->SetAreaType(MirelAreaType::Field);
  EXPECT_TRUE(dungeons.Has("HideBossAppearTimeGage()")) << "tower 101 has no boss gauge";
  EXPECT_EQ(dungeons.Count("ShowBossAppearTimeGage"), 0);

  CurrentAreaParamData::Current().towerKey = UIWorldmapPanel::kBossGaugeTowerKey;
  dungeons.calls.clear();
  panel->SetAreaType(MirelAreaType::Tower);
  EXPECT_EQ(dungeons.calls, (std::vector<std::string>{"ShowBossAppearTimeGage(0,0)"}))
      << "without a status the gauge waits in the appear state";

  // With status 0 the gauge is the time fraction, 30 / 120 = 0.25, and the given 0.8 is not used.
  // With status 1 it is the given 0.8. The whole call list is compared, so the order is fixed too:
  // request data, gauge shown, timer, fill.
  const struct {
    int status;
    std::string gauge;
  } cases[] = {{0, "SetBossAppearGauge(0.25)"}, {1, "SetBossAppearGauge(0.8)"}};
  for (const auto& c : cases) {
    dungeons.calls.clear();
    panel->SetBossAppearTimeGage(c.status, 30, 120, 3, 1, 10, 0.8f);
    EXPECT_EQ(dungeons.calls, (std::vector<std::string>{"SetBossAppearReReqInfo(3,1,10)",
                                                         "ShowBossAppearTimeGage(" + std::to_string(c.status) + ",3)",
                                                         "SetBossAppearTimer(30,120)", c.gauge}));
  }
  // The view is changed before the record is cleared, so the calls that the change itself makes
  // are not counted.
  panel->SetAreaType(MirelAreaType::Union);
  dungeons.calls.clear();
  panel->SetBossAppearTimeGage(1, 30, 120, 3, 1, 10, 0.8f);
  EXPECT_EQ(dungeons.Count("ShowBossAppearTimeGage"), 0) << "away from a field or tower the gauge only keeps time";
}

// Switching the object on and off is enough to add it to the list and take it out; neither OnShow
// nor OnHide is called here.
TEST_F(UIWorldmapPanelTest, TheTouchPadHidesTheShownPanelOnly) {
  panel->sceneObject()->SetActive(true);
  EXPECT_EQ(camera.hideObjects, (std::vector<engine::SceneObject*>{panel->sceneObject()}));
  panel->sceneObject()->SetActive(false);
  EXPECT_TRUE(camera.hideObjects.empty());
}

TEST_F(UIWorldmapPanelTest, TheGameViewsBlurredPictureFadesOutBehindTheOpenedMap) {
  OpenOnField(40);
  panel->ShowInit();
  engine::RawImage* back = panel->_backgroundRawImage.Get();
  ASSERT_NE(back, nullptr);
  EXPECT_TRUE(back->sceneObject()->activeSelf());
  EXPECT_TRUE(camera.Has("CaptureBlurBackGroundImage()"));
  EXPECT_FLOAT_EQ(back->color().a, 1.0f);
  // A single frame must leave the picture partly faded. That rules out both a fade that never
  // starts and one that jumps straight to the end.
  frames.Step();
  const float after = back->color().a;
  EXPECT_LT(after, 1.0f);
  EXPECT_GT(after, 0.0f);
  frames.Step(60);
  EXPECT_NEAR(back->color().a, 0.0f, 1e-6f) << "gone within half a second";

  panel->sceneObject()->SetActive(false);
  // Cleared because the opening already captured once; the check afterwards concerns the direct
  // call on the hidden panel.
  camera.calls.clear();
  panel->PlayBackRawImageEffect();
  EXPECT_FALSE(camera.Has("CaptureBlurBackGroundImage()")) << "a hidden panel plays no fade";
}

// Bound to activation alone, with no OnShow or OnHide call. Hiding and releasing the tooltip are
// different calls, and the exact lists make sure that each happens once and on its own side. The
// boss messages close on the way out and not on the way in.
TEST_F(UIWorldmapPanelTest, TheMonsterTooltipHidesUnderTheMapAndIsReleasedWithTheBossMessagesWhenItCloses) {
  panel->sceneObject()->SetActive(true);
  EXPECT_EQ(tooltips.calls, (std::vector<std::string>{"HideMonsterTooltip()"}));
  EXPECT_FALSE(hud.Has("CloseBossAppearTimeMessages()"));
  tooltips.calls.clear();
  panel->sceneObject()->SetActive(false);
  EXPECT_EQ(tooltips.calls, (std::vector<std::string>{"ReleaseMonsterTooltip()"}));
  EXPECT_EQ(hud.Count("CloseBossAppearTimeMessages"), 1);
}

TEST_F(UIWorldmapPanelTest, TheQuestAndPartyBlockSitsOnTheOpenedMapAndGoesBackToTheHudInTheSavedLayout) {
  combat.skillHud = true;
  // The saved layout is 1 so that it differs from the layout 0 used on the map. With equal values
  // the test could not tell the two apart.
  settings.layout = 1;
  OpenOnField(40);
  hud.calls.clear();
  panel->ShowInit();
  EXPECT_EQ(hud.calls, (std::vector<std::string>{"OpenQuestAndPartyHud(true,0)"})) << "on the panel, first layout";
  hud.calls.clear();
  combat.calls.clear();
  // Lit by hand so that OnHide has something to put out.
  panel->_worldMapBtnNotiImg->SetActive(true);
  panel->OnHide(nullptr);
  EXPECT_EQ(hud.Count("OpenQuestAndPartyHud"), 1);
  EXPECT_TRUE(hud.Has("OpenQuestAndPartyHud(false,1)")) << "on the HUD layer, the player's layout";
  EXPECT_TRUE(combat.Has("SetActiveUseItemSlot(true)")) << "the potion slots come back";
  ASSERT_FALSE(hud.calls.empty());
  EXPECT_EQ(hud.calls.back(), "OpenBottomMessage(false)") << "the bottom message opens last";
  EXPECT_FALSE(panel->_worldMapBtnNotiImg->activeSelf()) << "the world map button's dot goes";
}

TEST_F(UIWorldmapPanelTest, TheGameCameraRestsWhileItsSnapshotFadesAndDrawsAgainWhenTheMapCloses) {
  // The presence of a blur texture tells the panel that there is a game camera. Without one the
  // camera must not be switched at all, neither off on opening nor on again at hiding. Both rows
  // use the same panel, so the second run also covers a reopening.
  const struct {
    bool hasGameCamera;
    std::vector<std::string> onOpen, onHide;
  } cases[] = {{true, {"SetGameCameraEnabled(false)"}, {"SetGameCameraEnabled(true)"}}, {false, {}, {}}};
  for (const auto& c : cases) {
    engine::Texture2D blur("blur", 8, 8);
    camera.blurBackTexture = c.hasGameCamera ? &blur : nullptr;
    OpenOnField(40);
    camera.calls.clear();
    panel->ShowInit();
    std::vector<std::string> switched;
    // Other camera calls, such as the capture of the picture, are recorded too, so only the
    // switches are picked out before comparing.
    for (const std::string& call : camera.calls)
      if (call.starts_with("SetGameCameraEnabled")) switched.push_back(call);
    EXPECT_EQ(switched, c.onOpen) << c.hasGameCamera;
    camera.calls.clear();
    panel->OnHide(nullptr);
    switched.clear();
    for (const std::string& call : camera.calls)
      if (call.starts_with("SetGameCameraEnabled")) switched.push_back(call);
    EXPECT_EQ(switched, c.onHide) << c.hasGameCamera;
    // The texture is local to this pass of the loop, so the recorder's pointer is dropped before
    // the texture goes.
    camera.blurBackTexture = nullptr;
  }
}

TEST_F(UIWorldmapPanelTest, TheQuestsChangingGivesEveryLiveMarkerWidgetItsLookAgain) {
  engine::SceneObject* holder = engine::SceneObject::CreateWith<engine::RectTransform>("holder");
  UIQuestIcon* byId = UIQuestIcon::Build("byId", holder->transform(), {28, 28});
  byId->SetQuestID("q1", true);
  UIQuestIcon* onEnable = UIQuestIcon::Build("onEnable", holder->transform(), {28, 28});
  onEnable->SetQuestID("q2", true);
  // Asks this widget to work out its look whenever it is enabled. The other widget relies on the
  // refresh alone.
  onEnable->isOnEnableApplyStatus = true;
  frames.Step();
  for (UIQuestIcon* icon : {byId, onEnable})
    EXPECT_NE(std::find(UIQuestIcon::LiveIcons().begin(), UIQuestIcon::LiveIcons().end(), icon),
              UIQuestIcon::LiveIcons().end());

  quests.markedQuests = {{"q1", 7, false, "main", false}};
  // Goes over the live widgets and applies the marked quests to each. The widget for "q1" shows
  // its number 7, and the one for "q2" finds no quest and switches itself off.
  face.RefreshQuestMarkers({});
  EXPECT_TRUE(byId->sceneObject()->activeSelf());
  EXPECT_EQ(byId->numberText->text(), "7");
  EXPECT_FALSE(onEnable->sceneObject()->activeSelf()) << "no marked quest of its own";

  // Enabled again, the widget that asks for it takes the look of the moment.
  quests.markedQuests = {{"q2", 9, false, "main", false}};
  // The quest list was replaced without a refresh, so the 9 can only come from the widget being
  // enabled.
  onEnable->sceneObject()->SetActive(true);
  EXPECT_TRUE(onEnable->sceneObject()->activeSelf());
  EXPECT_EQ(onEnable->numberText->text(), "9");

  engine::SceneObject::DestroyImmediate(holder);
  // The destroyed widget's pointer is compared by address and not followed, which stays valid
  // after the object has gone.
  for (UIQuestIcon* icon : UIQuestIcon::LiveIcons()) EXPECT_NE(icon, byId) << "a destroyed widget leaves the list";
}

TEST_F(UIWorldmapPanelTest, AForgottenMarkerWidgetNoLongerTakesItsLook) {
  engine::SceneObject* holder = engine::SceneObject::CreateWith<engine::RectTransform>("holder");
  UIQuestIcon* icon = UIQuestIcon::Build("icon", holder->transform(), {28, 28});
  icon->SetQuestID("q1", true);
  frames.Step();
  quests.markedQuests = {{"q1", 7, false, "main", false}};
  face.RefreshQuestMarkers({});
  ASSERT_EQ(icon->numberText->text(), "7");

  // Takes the widgets off the live list without destroying them. The refresh below no longer finds
  // this one, so it goes on showing 7 although its quest now says 8.
  face.ForgetQuestMarkerWidgets();  // the quest icon manager cleared with the play scene
  EXPECT_TRUE(UIQuestIcon::LiveIcons().empty());
  quests.markedQuests = {{"q1", 8, false, "main", false}};
  face.RefreshQuestMarkers({});
  EXPECT_EQ(icon->numberText->text(), "7") << "a forgotten widget keeps the look it had";
  engine::SceneObject::DestroyImmediate(holder);
}

}  // namespace
