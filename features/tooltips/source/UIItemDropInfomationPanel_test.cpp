/*
 * Drives the item source panel against fixture tables and recording services: which tabs an item
 * gets, which places are listed or held back, and what the buttons do. The fixture opens one panel
 * per test; a test then shows an item, answers the waypoint list, and may pick a tab that puts a
 * question to the connector or the dungeon manager. The recorders store callbacks and requests,
 * and the test plays the answers in the order it wants. A closed view is destroyed only in the
 * next frame, so a test that checks for its end steps a frame first.
 */
#include "features/tooltips/source/UIItemDropInfomationPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/rows/GameInstantGroupData.h"
#include "data/rows/GameItemData.h"
#include "data/strings/GameStringData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/testing/UiTestScene.h"
#include "ui/framework/UiParts.h"
#include "features/tooltips/source/UIDropInfoItem.h"
#include "features/tooltips/source/UIDropInfoTabItem.h"
#include "features/tooltips/testing/TooltipTestBed.h"
#include "net/connector/records/worldmap.pb.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingContentRows.h"
#include "services/testing/RecordingDungeons.h"
#include "services/testing/RecordingTutorials.h"
#include "services/testing/RecordingUIFramework.h"
#include "services/testing/RecordingWorldMap.h"
#include "ui/framework/Manager.h"
#include "ui/framework/UIPopupButton.h"
#include "ui/framework/UIPopupWindow.h"
#include "ui/framework/testing/PopupWindowTemplates.h"

namespace {

using Panel = UIItemDropInfomationPanel;
using UI::Common::PopupWindow::UIPopupWindow;

// A file-level counter, because the button's lambda captures nothing and BuildTemplate is static.
// The fixture does not reset it, so a test zeroes it before counting.
int screenTaps = 0;

// A full screen of the contents layer, as the screens that open the panel
// are: one button over the whole screen that counts the taps it takes.
class FullScreenView : public Core::UI::BaseUIView<FullScreenView> {
 public:
  // SetUp appends .template to this path to name the packed entry, while ViewOption gives it bare,
  // so both have to come from this constant.
  static constexpr const char* kPath = "GUI/Templates/Test/FullScreenView";
  static Core::UI::OptionAttribute ViewOption() { return {.Path = kPath, .Layer = Core::UI::Layer::Contents}; }
  static void BuildTemplate(engine::SceneObject& root) {
    engine::RectTransform::Of(&root)->SetSizeDelta({1920, 1080});
    root.AddComponent<FullScreenView>();
    UiParts::ShadedButton(root.transform(), "Screen", {1920, 1080})->onClick.Add([] { ++screenTaps; });
  }
};

// A panel over tables in which item keys 10 to 17 each set up one situation, such as sources out
// of reach, seven tabs or two dungeon sources.
class ItemSourcePanelTest : public TooltipTestBed {
 protected:
  void SetUp() override {
    TooltipTestBed::SetUp();
    // The group rows live in static storage, so they are cleared here and in TearDown to keep one
    // test's rows out of the next.
    GameInstantGroupData::Clear();
    // An item's drop lists give the start of a row's primaryKey: at the rarity 3 used here, tw
    // leads to tw_unique and far to far_all. A first key of 0 means no source. The x of item 13
    // matches no row, which gives tabs without places. Group 2 leads to DungeonID 9, and so to the
    // name dn and level 4.
    tables
        .Add("GameItemData", R"([
          {"Key": 10, "drop_tower": ["tw"], "drop_monster": ["mo"], "drop_make": ["mk"], "drop_store": ["0"]},
          {"Key": 11, "drop_tower": ["far"]},
          {"Key": 12, "drop_instant": ["dg"]},
          {"Key": 13, "drop_tower": ["x"], "drop_monster": ["x"], "drop_instant": ["x"], "drop_make": ["x"],
           "drop_gather": ["x"], "drop_shop": ["x"], "drop_store": ["x"]},
          {"Key": 14, "drop_make": ["th"], "drop_gather": ["gi", "gf"]},
          {"Key": 15, "drop_instant": ["dl"]},
          {"Key": 16, "drop_monster": ["mp"], "drop_gather": ["gm"]},
          {"Key": 17, "drop_instant": ["dg", "dl"]}])")
        .Add("GameDropGatherData", R"([
          {"primaryKey": "gi_all", "titleString": "itGetUI_titleString_instant", "dropContentType": "instant",
           "dropContentValue01": 2, "link_Type": "dungeon"},
          {"primaryKey": "gf_all", "titleString": "itGetUI_titleString_field", "dropContentType": "instant",
           "dropContentValue01": 2, "link_Type": "dungeon"},
          {"primaryKey": "gm_all", "titleString": "itGetUI_titleString_instant", "dropContentType": "monsterFloor",
           "dropContentValue01": 2, "dropContentValue02": 700, "link_Type": "move"}])")
        .Add("GameDropInstantData", R"([
          {"primaryKey": "dg_all", "titleString": "dg_title", "dropContentValue01": 2, "dropContentValue03": 2,
           "dropText": "itGetUI_dropText_instantClear", "link_Type": "dungeon", "linkValue01": 2, "linkValue02": 9},
          {"primaryKey": "dl_all", "titleString": "dg_title", "dropContentValue01": 2, "dropContentValue02": 700,
           "dropContentValue03": 2, "dropText": "itGetUI_dropText_monLv", "link_Type": "dungeon", "linkValue01": 2,
           "linkValue02": 9}])")
        .Add("GameInstantGroupData", R"([{"key": 1, "Index": 2, "groupType": "three", "DungeonID": 9}])")
        .Add("GameInstantTableData", R"([{"Index": 9, "Dungeon_Name": "dn", "DungeonLevel": 4}])")
        .Add("GameDropTowerData", R"([
          {"primaryKey": "tw_unique", "titleString": "itGetUI_titleString_tower", "dropContentValue01": 1,
           "dropContentValue02": 1, "dropContentValue03": 3, "dropContentValue04": 5, "link_Type": "move"},
          {"primaryKey": "far_all", "titleString": "far_title", "dropContentValue01": 1, "dropContentValue02": 1,
           "dropContentValue03": 8, "dropContentValue04": 9, "link_Type": "move"}])")
        .Add("GameDropMonsterData", R"([
          {"primaryKey": "mo_all", "titleString": "itGetUI_titleString_field", "dropContentValue01": 1,
           "dropContentValue02": 700, "dropText": "itGetUI_dropText_monLv", "link_Type": "move"},
          {"primaryKey": "mp_all", "titleString": "hunt_title", "dropContentValue01": 1,
           "dropContentValue02": 700, "link_Type": "move"}])")
        .Add("GameDropMakeData", R"([
          {"primaryKey": "mk_all", "titleString": "make_title", "dropContentValue01": 3, "dropContentValue02": 700,
           "dropText": "make_desc", "link_Type": "null"},
          {"primaryKey": "th_all", "titleString": "itGetUI_titleString_thealin", "dropContentValue01": 3,
           "dropContentValue02": 700, "dropText": "make_desc", "link_Type": "null"}])")
        .Add("GameTowerStageData", R"([
          {"primaryKey": 13, "key": 1, "floor": 3, "TTowerName": "tw_name"}, {"primaryKey": 14, "key": 1, "floor": 4, "TTowerName": "tw_name"},
          {"primaryKey": 15, "key": 1, "floor": 5, "TTowerName": "tw_name"}])")
        .Add("GameActorData", R"([{"key": 700, "stringKey": "wolf"}])")
        .Add("GameSystemValueData", R"([{"id": 1, "keyString": "move_free_lv", "value": 30}])");
    // Has to follow the last Add, as tables added later would not be among those opened.
    OpenTables();
    // The expected titles are built from these: itGetUI_titleString_tower with Spire and 3 gives
    // "Spire 3F", to which the panel adds a dash and the tab text Tower.
    strings.texts = {{"itGetUI_titleString_tower", "{0} {1}F"}, {"itGetUI_titleString_field", "{0} {1}F"},
                     {"tw_name", "Spire"}, {"itGetUI_tab_tower", "Tower"}, {"itGetUI_tab_field", "Field"},
                     {"itGetUI_dropText_monLv", "Lv{0} {1}"}, {"make_title", "Smith"},
                     {"make_desc", "Made by {0}"}, {"far_title", "Far away"}, {"dg_title", "{0}"}, {"dn", "Cave"},
                     {"instant_dungeon_middlelv", "Middle"}, {"itGetUI_dropText_instantClear", "Clear it"},
                     {"map_move_popup_desc_free_lv", "{0} {1}F {2} free to {3}"},
                     {"map_move_popup_desc", "{0} {1}F {2}"}, {"map_move_tower_name", "tower"},
                     {"itGetUI_titleString_thealin", "{0} workshop"}, {"mirelUnion", "Union"},
                     {"itGetUI_titleString_instant", "In {0}"}, {"hunt_title", "Hunt in {0} {1}F"}};
    // With floor 4 absent, the tw source of floors 3 to 5 splits into two listed places and one
    // held back, and the far source of floors 8 and 9 is held back whole.
    worldMap.enabledFloors = {{1, 3, 3}, {1, 5, 3}};
    // Templates have to be added before Pack, and the manager and the first view come after it,
    // because opening a view needs its packed template.
    AddTemplate(std::string(Panel::kTemplatePath) + ".template", "UIItemDropInfomationPanel", Panel::BuildTemplate);
    AddTemplate(std::string(FullScreenView::kPath) + ".template", "FullScreenView", FullScreenView::BuildTemplate);
    ui_test::AddPopupWindowTemplates(*this);
    Pack();
    Core::UI::Manager::instance();
    frames.Step();
    panel = Panel::OpenAndGet();
    // A fatal failure in SetUp makes gtest skip the test body, so the tests use panel without a
    // null check.
    ASSERT_NE(panel, nullptr);
  }

  void TearDown() override {
    GameInstantGroupData::Clear();
    TooltipTestBed::TearDown();
  }

  // The panel shown and the waypoint list answered.
  void ShowItem(int key, int rarity = 3) {
    // Find's result is dereferenced at once, so the key has to be one of the fixture's items.
    panel->Show(*GameItemData::Find(key), rarity);
    AnswerWaypoints();
  }
  // Takes the stored callbacks out before running them: each runs once, and a callback that asks
  // again adds to the emptied list, not to the one being walked.
  void AnswerWaypoints() {
    auto answers = std::move(worldMap.wayPointListAnswers);
    worldMap.wayPointListAnswers.clear();
    for (auto& answer : answers) answer();
  }
  // Covers the listed places; those held back are in HideViewDataList.
  std::vector<std::string> Titles() const {
    std::vector<std::string> out;
    for (const Panel::ViewData& v : panel->ViewDataList()) out.push_back(v.title);
    return out;
  }
  // A place as an answer names it: actor 700, the fixture's wolf, at level 12. Indoor 1 is inside
  // the tower and 0 is outdoors, which decides whether a floor's waypoint counts for it.
  static KVNF::Tower_Location Place(int floor, int indoor, const std::string& cuid) {
    KVNF::Tower_Location l;
    l.set_floor(floor);
    l.set_indoor(indoor);
    l.set_cuid(cuid);
    l.set_actor_key(700);
    l.set_actor_lv(12);
    return l;
  }

  // Looked up instead of written out: the fixture's texts have no wolf_name, so the expected
  // strings use whatever the lookup yields for it.
  static std::string Wolf() { return GameStringData::Find2("wolf_name"); }

  // Not owned: the view is destroyed after it closes and this pointer then dangles, so a test that
  // checks for its end holds an engine::Ref.
  Panel* panel = nullptr;
  // Each recorder is declared before the ScopedFace that points at it. Members are destroyed in
  // reverse order, so the face goes before its recorder does.
  RecordingWorldMap worldMap;
  ScopedFace<WorldMapFace> worldMapFace{&worldMap};
  RecordingDungeons dungeons;
  ScopedFace<DungeonsFace> dungeonsFace{&dungeons};
  RecordingTutorials tutorials;
  ScopedFace<TutorialsFace> tutorialsFace{&tutorials};
  RecordingContentRows contentRows;
  ScopedFace<ContentRowsFace> contentRowsFace{&contentRows};
  RecordingConnector connector;
  ScopedFace<ConnectorFace> connectorFace{&connector};
  RecordingUIFramework framework;
  ScopedFace<UIFrameworkFace> frameworkFace{&framework};
};

TEST_F(ItemSourcePanelTest, TabsFollowTheSourceKindsAndTowerFloorsOutOfReachAreHeldBack) {
  // Item 10 has a tower, a monster and a make source, and the tower tab opens first. Its floors 3
  // to 5 are split by waypoint: 3 and 5 are listed, 4 is held back.
  ShowItem(10);
  EXPECT_EQ(panel->ValidTabs(), (std::vector<int>{0, 1, 3})) << "no store: its first key is 0";
  EXPECT_EQ(panel->CurrentTab(), Panel::TabType::Tower);
  EXPECT_EQ(Titles(), (std::vector<std::string>{"Spire 3F - Tower", "Spire 5F - Tower"}));
  ASSERT_EQ(panel->HideViewDataList().size(), 1u);
  EXPECT_EQ(panel->HideViewDataList()[0].floor, 4);
  const auto rows = panel->Rows();
  EXPECT_GE(panel->ListMinCount(), 5);
  // Two places against a minimum of at least five rows: indexes 0 and 1 carry places and index 2
  // is the first empty filler.
  ASSERT_EQ(rows.size(), static_cast<std::size_t>(panel->ListMinCount())) << "the list always looks full";
  EXPECT_EQ(rows[0]->_titleText->text(), "Spire 3F - Tower");
  EXPECT_TRUE(rows[2]->_empty->activeSelf()) << "only the reachable rows are shown";
  // Tower places come from the tables, so no answer is awaited and no indicator shows.
  EXPECT_FALSE(framework.indicatorShown);
}

// Opened from a full screen, the panel stands over it on the popup layer and
// takes the taps on its own parts; its close button closes the view, which
// then goes, and the screen below takes taps again.
TEST_F(ItemSourcePanelTest, ItOpensOverAFullScreenAndItsCloseButtonClosesTheView) {
  // OpenAndShow returns null while a panel shows, so the fixture's own is closed first, and the
  // frame lets it be destroyed.
  panel->Hide();
  frames.Step();
  screenTaps = 0;
  ASSERT_NE(FullScreenView::OpenAndGet(), nullptr);
  frames.Step();

  Panel* opened = Panel::OpenAndShow(*GameItemData::Find(10), 3);
  ASSERT_NE(opened, nullptr);
  AnswerWaypoints();
  frames.Step();
  EXPECT_EQ(opened->transform()->parent(), Core::UI::Manager::GetLayer(Core::UI::Layer::Popup)->transform());
  // Item 11 has a tower source alone, so it would not give three tabs; finding them shows that the
  // refused call left item 10 in place.
  EXPECT_EQ(Panel::OpenAndShow(*GameItemData::Find(11), 3), nullptr) << "it shows already";
  EXPECT_EQ(opened->ValidTabs(), (std::vector<int>{0, 1, 3})) << "the item shown stays";

  engine::SceneObject* close = opened->_closeButton->sceneObject();
  // Checks the hit test itself: at the button's centre nothing else of the panel or the screen
  // takes the tap.
  EXPECT_EQ(engine::testing::UiTestScene::TakerAtCentreOf(close), close);
  // Taken before the tap, since the raw pointer must not be used once the view is destroyed; the
  // Ref then turns false.
  engine::Ref<Panel> ref(opened);
  input.Tap(engine::testing::UiTestScene::CentreOf(engine::RectTransform::Of(close)));
  EXPECT_FALSE(Panel::IsOpened());
  frames.Step();
  EXPECT_FALSE(ref) << "closing destroys the view";
  EXPECT_EQ(screenTaps, 0) << "the screen below took the tap";

  // The centre of the 1920 by 1080 screen button. With the panel gone, the tap arrives there and
  // is counted once.
  input.Tap({960, 540});
  EXPECT_EQ(screenTaps, 1);
}

// Opened with no other popup showing, the panel's layer is drawn and takes
// taps: one beside the frame lands on the back image, which closes the view
// as the close button does; one on the frame keeps it.
TEST_F(ItemSourcePanelTest, ATapBesideTheFrameClosesTheView) {
  ShowItem(10);
  frames.Step();
  engine::Transform* frame = panel->transform()->Find("Frame");
  ASSERT_NE(frame, nullptr);
  input.Tap(engine::testing::UiTestScene::CentreOf(engine::RectTransform::Of(frame->sceneObject())));
  EXPECT_TRUE(Panel::IsOpened()) << "a tap on the frame";
  engine::Ref<Panel> ref(panel);
  const engine::Rect on = engine::testing::UiTestScene::ScreenRectOf(frame->sceneObject());
  // Halfway between the screen's left edge and the frame's: for a frame starting at x 400 the tap
  // would land at 200. The 540 is half the screen's height.
  input.Tap({on.xMin() / 2.0f, 540.0f});
  EXPECT_FALSE(Panel::IsOpened());
  frames.Step();
  EXPECT_FALSE(ref);
}

// Loading has two stages: Show builds the tabs and asks for the waypoint list, and the places
// follow with the answer, since sorting them into listed and held back needs the waypoints.
TEST_F(ItemSourcePanelTest, TheTabLoadsOnlyOnceTheWaypointListHasCome) {
  panel->Show(*GameItemData::Find(10), 3);
  EXPECT_TRUE(worldMap.Has("SendWayPointListReq(0)"));
  EXPECT_TRUE(panel->IsWaitingForWaypoints());
  EXPECT_FALSE(panel->ValidTabs().empty()) << "the tabs are there at once";
  EXPECT_TRUE(panel->ViewDataList().empty());
  AnswerWaypoints();
  EXPECT_FALSE(panel->IsWaitingForWaypoints());
  EXPECT_EQ(panel->ViewDataList().size(), 2u);

  // Hide comes between question and answer here, so the stored callback has to find that its panel
  // no longer waits and leave the list empty.
  panel->Show(*GameItemData::Find(10), 3);
  panel->Hide();
  AnswerWaypoints();  // the panel was hidden before the answer: nothing loads
  EXPECT_TRUE(panel->ViewDataList().empty());
}

TEST_F(ItemSourcePanelTest, TheTabStripScrollsOnlyWithMoreThanSixTabs) {
  // Three tabs, then seven, then one: the last step checks that scrolling is switched off again
  // when the strip shrinks.
  ShowItem(10);
  EXPECT_FALSE(panel->IsTabStripScrollable());
  EXPECT_FALSE(panel->_tabScrollRect->vertical());
  ShowItem(13);
  // Tabs are counted from the item's lists, not from places found: item 13's keys match no row and
  // still give seven.
  EXPECT_EQ(panel->ValidTabs().size(), 7u);
  EXPECT_TRUE(panel->IsTabStripScrollable());
  EXPECT_TRUE(panel->_tabScrollRect->vertical());
  // Seven tabs at 72 units each need a content height of at least 504.
  EXPECT_GE(panel->_tabScrollRect->content()->sizeDelta().y, 7 * 72.0f);
  ShowItem(11);
  EXPECT_FALSE(panel->_tabScrollRect->vertical());
}

// Twenty places of one monster: the rows are a recycling list, only as many
// cells as fit the list are made, and scrolling down binds the cells again.
TEST_F(ItemSourcePanelTest, ManyPlacesScrollThroughTheCellsThatFitTheList) {
  ShowItem(10);
  panel->SelectTab(Panel::TabType::Monster);
  const auto asked = connector.SentOf<KVNF::cs_actor_tower_location_req>();
  ASSERT_EQ(asked.size(), 1u);
  // The context copied from the question ties the answer to it; with another one the panel would
  // drop the answer as a stray.
  KVNF::sc_actor_tower_location_res res;
  res.set_context(asked[0]->context());
  res.set_tower_key(1);
  // Even indexes go to floor 3 and odd ones to floor 5, both indoors and with a waypoint, so none
  // of the twenty is held back.
  for (int i = 0; i < 20; ++i) *res.add_locations() = Place(i % 2 == 0 ? 3 : 5, 1, "c" + std::to_string(i));
  panel->On_sc_actor_tower_location_res(AGENTTYPE::FIELD, 0, res);
  ASSERT_EQ(panel->ViewDataList().size(), 20u);
  engine::Transform* content = panel->_DropInfoScrollRect->content()->transform();
  const int cells = content->childCount() - 1;  // the row template stays inactive beside them
  EXPECT_LE(cells, panel->ListMinCount());
  EXPECT_LT(panel->Rows().size(), 20u);
  // Position 0 is the bottom of the list. The frame stepped after it lets the cells be bound to
  // the last places.
  panel->_DropInfoScrollRect->SetVerticalNormalizedPosition(0.0f);
  frames.Step();
  const auto rows = panel->Rows();
  ASSERT_FALSE(rows.empty());
  // There are more places than cells, so a cell still showing as filler at the bottom would mean
  // that it was not bound again.
  for (UIDropInfoItem* row : rows) {
    EXPECT_TRUE(row->_active->activeSelf()) << "every cell in view shows a place";
    EXPECT_FALSE(row->_empty->activeSelf());
  }
  EXPECT_EQ(content->childCount() - 1, cells) << "scrolling made no new cell";
}

TEST_F(ItemSourcePanelTest, OnlyHeldBackPlacesShowOneGreyedRowOfTheLowestFloor) {
  // Item 11's source covers floors 8 and 9, neither with a waypoint. With nothing to list, row 0
  // shows a held-back place with the inaccessible area on, and row 1 is already filler, so two
  // held-back floors give one row.
  ShowItem(11);
  EXPECT_TRUE(panel->ViewDataList().empty());
  const auto rows = panel->Rows();
  EXPECT_TRUE(rows[0]->_inaccessibleArea->activeSelf());
  EXPECT_TRUE(rows[0]->_active->activeSelf());
  EXPECT_EQ(rows[0]->_titleText->text(), "Far away");
  EXPECT_TRUE(rows[1]->_empty->activeSelf());
}

TEST_F(ItemSourcePanelTest, MonsterPlacesComeFromTheAnswerToItsOwnQuestionOnly) {
  // Monster places are not in the tables: picking the tab sends a question with the tower and
  // actor of row mo_all, 1 and 700, and the panel waits with the indicator up.
  ShowItem(10);
  panel->SelectTab(Panel::TabType::Monster);
  const auto asked = connector.SentOf<KVNF::cs_actor_tower_location_req>();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0]->tower_key(), 1);
  ASSERT_EQ(asked[0]->actor_keys_size(), 1);
  EXPECT_EQ(asked[0]->actor_keys(0), 700);
  EXPECT_TRUE(panel->IsWaiting());
  EXPECT_TRUE(framework.indicatorShown);

  KVNF::sc_actor_tower_location_res stray;
  // A context 50 away belongs to no question of this panel. The wait has to go on, so that the
  // true answer is still taken afterwards.
  stray.set_context(asked[0]->context() + 50);
  *stray.add_locations() = Place(3, 0, "c");
  panel->On_sc_actor_tower_location_res(AGENTTYPE::FIELD, 0, stray);
  EXPECT_TRUE(panel->IsWaiting()) << "an answer nobody asked for changes nothing";
  EXPECT_TRUE(panel->ViewDataList().empty());

  // Floor 5 is sent ahead of floor 3, yet the list comes out as 3, 5, ordered by floor. The
  // outdoor place on floor 3 is held back because that floor's waypoint is inside the tower.
  KVNF::sc_actor_tower_location_res res;
  res.set_context(asked[0]->context());
  res.set_tower_key(1);
  *res.add_locations() = Place(5, 1, "in");
  *res.add_locations() = Place(3, 1, "in3");
  *res.add_locations() = Place(3, 0, "out3");
  panel->On_sc_actor_tower_location_res(AGENTTYPE::FIELD, 0, res);
  EXPECT_FALSE(panel->IsWaiting());
  EXPECT_FALSE(framework.indicatorShown);
  ASSERT_EQ(panel->ViewDataList().size(), 2u);
  EXPECT_EQ(panel->ViewDataList()[0].title, "Spire 3F - Tower");
  // The level is the 12 of the answered place, filled with the monster's name into "Lv{0} {1}".
  EXPECT_EQ(panel->ViewDataList()[0].desc, "Lv12 " + Wolf());
  EXPECT_EQ(panel->ViewDataList()[1].floor, 5);
  ASSERT_EQ(panel->HideViewDataList().size(), 1u) << "floor 3 outdoors has no waypoint";
  EXPECT_EQ(panel->HideViewDataList()[0].floor, 3);

  // The first answer used up the question, so the same context no longer matches and the list does
  // not grow.
  panel->On_sc_actor_tower_location_res(AGENTTYPE::FIELD, 0, res);
  EXPECT_EQ(panel->ViewDataList().size(), 2u) << "a second answer to the same question is dropped";
}

TEST_F(ItemSourcePanelTest, AMakerOfKindThreeIsListedWithoutAQuestionOrMoveButton) {
  // Row mk_all has 3 in dropContentValue01 and names its maker directly as actor 700, so the place
  // is ready without the connector. Its link_Type of null gives no target to move to, hence the
  // hidden button.
  ShowItem(10);
  panel->SelectTab(Panel::TabType::Make);
  EXPECT_TRUE(connector.SentOf<KVNF::cs_actor_tower_location_req>().empty());
  ASSERT_EQ(panel->ViewDataList().size(), 1u);
  EXPECT_EQ(panel->ViewDataList()[0].desc, "Made by " + Wolf());
  EXPECT_FALSE(panel->Rows()[0]->_moveButton->sceneObject()->activeSelf());
}

// A maker of kind three is titled by the make title's rule: the union's
// workshop names the union.
TEST_F(ItemSourcePanelTest, AMakerOfKindThreeTakesTheMakeTitle) {
  // Row th_all has the title key itGetUI_titleString_thealin, whose {0} is filled with the text of
  // mirelUnion.
  ShowItem(14);
  panel->SelectTab(Panel::TabType::Make);
  ASSERT_EQ(panel->ViewDataList().size(), 1u);
  EXPECT_EQ(panel->ViewDataList()[0].title, "Union workshop");
}

// A dungeon the gather tab lists is titled by the gather title without a
// place: the dungeon's form for a dungeon title, none for a floor title.
TEST_F(ItemSourcePanelTest, AGatheredDungeonTakesTheGatherTitleWithoutAPlace) {
  // Set before the item is shown, so that the tab's sources find a manager to put their questions
  // to.
  dungeons.hasInstantDungeonManager = true;
  ShowItem(14);
  panel->SelectTab(Panel::TabType::Gather);
  // Item 14 gathers from gi and gf, both instant rows of group 2, so two questions go out. The
  // first title resolves through group 2 and dungeon 9 to Cave; the second is a floor title, which
  // has no place to fill it here and stays empty.
  ASSERT_EQ(dungeons.dropItemInfoAnswers.size(), 2u);
  for (auto& answer : dungeons.dropItemInfoAnswers) answer();
  ASSERT_EQ(panel->ViewDataList().size(), 2u);
  EXPECT_EQ(panel->ViewDataList()[0].title, "In Cave");
  EXPECT_EQ(panel->ViewDataList()[1].title, "");
}

// The places an answer names are titled by their tab's rule: a monster's by
// its floor whatever the title's key, a gathering's by the gather title
// (a dungeon title names the dungeon).
TEST_F(ItemSourcePanelTest, AnsweredPlacesTakeTheTitleRuleOfTheirTab) {
  ShowItem(16);
  struct Case {
    Panel::TabType tab;
    const char* title;
  };
  // Both sources get the same place, floor 3 inside tower 1, so the difference in title comes from
  // the source and its tab, not from the answer.
  for (const Case& c : {Case{Panel::TabType::Monster, "Hunt in Spire 3F - Tower"},
                        Case{Panel::TabType::Gather, "In Cave"}}) {
    // Forgets the earlier tab's question, so that the one found below, and its context, are this
    // tab's own.
    connector.sent.clear();
    panel->SelectTab(c.tab);
    const auto asked = connector.SentOf<KVNF::cs_actor_tower_location_req>();
    ASSERT_EQ(asked.size(), 1u);
    KVNF::sc_actor_tower_location_res res;
    res.set_context(asked[0]->context());
    res.set_tower_key(1);
    *res.add_locations() = Place(3, 1, "in3");
    panel->On_sc_actor_tower_location_res(AGENTTYPE::FIELD, 0, res);
    // Listed and held-back places are joined, as the title is checked whether or not the place can
    // be reached.
    std::vector<std::string> titles = Titles();
    for (const Panel::ViewData& v : panel->HideViewDataList()) titles.push_back(v.title);
    ASSERT_EQ(titles.size(), 1u);
    EXPECT_EQ(titles[0], c.title);
  }
}

TEST_F(ItemSourcePanelTest, TheMoveButtonOffersAFreeWalkAtTheFreeLevelAndWalksThere) {
  SpawnPlayer(8);
  // Level 30 equals the fixture's move_free_lv, so this is the boundary at which the free walk
  // starts.
  actors.controlActorLevel = 30;
  ShowItem(10);
  engine::Ref<Panel> ref(panel);
  // Row 1 is the floor 5 place. Its button closes the panel and leaves a popup with two buttons,
  // the first of which confirms and sends the walk request.
  panel->Rows()[1]->_moveButton->onClick.Invoke();
  EXPECT_FALSE(Panel::IsOpened());
  frames.Step();
  EXPECT_FALSE(ref);
  ASSERT_TRUE(UIPopupWindow::IsOpened());
  const auto& buttons = UIPopupWindow::Get()->Buttons();
  ASSERT_EQ(buttons.size(), 2u);
  buttons[0]->_button->onClick.Invoke();
  EXPECT_EQ(worldMap.Count("SendTTowermapDestReq"), 1);
}

TEST_F(ItemSourcePanelTest, ADungeonRowWaitsForTheDungeonManagerAndOpensItsGroupAtTheTablesLevel) {
  dungeons.hasInstantDungeonManager = true;
  ShowItem(12);
  EXPECT_EQ(panel->CurrentTab(), Panel::TabType::Dungeon);
  ASSERT_EQ(dungeons.dropItemInfoAnswers.size(), 1u);
  EXPECT_TRUE(panel->IsWaiting());
  // Run twice to show that an answered question takes no second answer: the result is one row, not
  // two.
  dungeons.dropItemInfoAnswers[0]();
  dungeons.dropItemInfoAnswers[0]();  // a second answer to the same question
  ASSERT_EQ(panel->ViewDataList().size(), 1u);
  // The name comes from group 2 through dungeon 9, and the group type three adds the text of
  // instant_dungeon_middlelv.
  EXPECT_EQ(panel->ViewDataList()[0].title, "Cave - Middle");
  EXPECT_EQ(panel->ViewDataList()[0].desc, "Clear it");
  panel->Rows()[0]->_moveButton->onClick.Invoke();
  // Group 2 is the row's own value and level 4 is the DungeonLevel of dungeon 9. The failure
  // message tests for an empty call list first, because back() on an empty vector is undefined.
  EXPECT_EQ(dungeons.Count("ShowDungeonUI(2,4,false)"), 1) << (dungeons.calls.empty() ? "" : dungeons.calls.back());
  EXPECT_FALSE(Panel::IsOpened());
}

// The dungeon manager keeps only the last callback it was given and calls it
// for every answer: two dungeon sources still both get their rows, in the
// order asked, and the list fills.
TEST_F(ItemSourcePanelTest, TwoDungeonSourcesAreAnsweredThroughTheManagersLastCallback) {
  dungeons.hasInstantDungeonManager = true;
  ShowItem(17);
  ASSERT_EQ(dungeons.dropItemInfoAnswers.size(), 2u);
  // A copy, not a reference: later questions add to the vector, which may move its elements.
  const auto last = dungeons.dropItemInfoAnswers.back();
  // The same callback serves both questions, oldest first: one call leaves the second question
  // open, and the next call ends the wait.
  last();
  EXPECT_TRUE(panel->IsWaiting());
  last();
  EXPECT_FALSE(panel->IsWaiting());
  ASSERT_EQ(panel->ViewDataList().size(), 2u);
  EXPECT_EQ(panel->ViewDataList()[0].desc, "Clear it") << "the first question's source first";
  last();  // an answer to nobody's question
  EXPECT_EQ(panel->ViewDataList().size(), 2u);

  // The new load asks both questions again, which makes four stored callbacks. The old one must
  // leave the new list empty, while the newest adds the first row.
  panel->SelectTab(Panel::TabType::Dungeon);  // a new load: the old callback answers nothing of it
  ASSERT_EQ(dungeons.dropItemInfoAnswers.size(), 4u);
  last();
  EXPECT_TRUE(panel->ViewDataList().empty());
  dungeons.dropItemInfoAnswers.back()();
  EXPECT_EQ(panel->ViewDataList().size(), 1u);
}

// A dungeon's monster-level description takes the monster's level from the
// dungeon manager's last answer; without it the description stays empty.
TEST_F(ItemSourcePanelTest, ADungeonRowsMonsterLevelComesFromTheLastDungeonAnswer) {
  dungeons.hasInstantDungeonManager = true;
  ShowItem(15);
  ASSERT_EQ(dungeons.dropItemInfoAnswers.size(), 1u);
  // Keyed by group 2 and actor 700 as in row dl_all, and set before the answer is played, since
  // the description is filled in when the answer arrives.
  dungeons.dungeonMonsterLevels[{2, 700}] = 15;
  dungeons.dropItemInfoAnswers[0]();
  ASSERT_EQ(panel->ViewDataList().size(), 1u);
  EXPECT_EQ(panel->ViewDataList()[0].desc, "Lv15 " + Wolf());

  // The stored callbacks are dropped along with the levels, so index 0 below is the question of
  // the second showing.
  panel->Hide();
  dungeons.dungeonMonsterLevels.clear();
  dungeons.dropItemInfoAnswers.clear();
  ShowItem(15);
  ASSERT_EQ(dungeons.dropItemInfoAnswers.size(), 1u);
  dungeons.dropItemInfoAnswers[0]();
  ASSERT_EQ(panel->ViewDataList().size(), 1u);
  EXPECT_EQ(panel->ViewDataList()[0].desc, "");
}

TEST_F(ItemSourcePanelTest, ADescriptionOfSeveralLinesShowsItsSecondLine) {
  // A row built on its own under the canvas and given its text directly, so no item or table is
  // involved.
  engine::SceneObject* cell = UIDropInfoItem::Build(canvas->transform());
  frames.Step();
  auto* row = cell->GetComponent<UIDropInfoItem>();
  for (const std::string& desc : {std::string("a\nb"), std::string("a\nb\nc")}) {
    // Both texts give "b": the second line is taken, neither the last line nor the whole rest.
    row->SetItem("t", desc, true, nullptr);
    EXPECT_EQ(row->_descText->text(), "b");
  }
}


TEST_F(ItemSourcePanelTest, APlaceIsOpenInTheUnionOrWhereItsFloorHasAWaypointOfItsOwnArea) {
  // Indoor 1 on floor 3 matches a waypoint. Indoor 0 on floor 3 does not, since that waypoint is
  // inside, and floor 4 has none. Indoor 2 is the union, open on floor 9 without a waypoint, while
  // kind 7 stays closed even on a floor that has one.
  struct Case {
    int indoor;
    int floor;
    bool open;
  };
  // The fixture's waypoints: tower 1, floors 3 and 5, inside the tower.
  for (const Case& c : {Case{1, 3, true}, Case{0, 3, false}, Case{1, 4, false}, Case{2, 9, true}, Case{7, 3, false}}) {
    KVNF::Tower_Location location;
    location.set_indoor(c.indoor);
    location.set_floor(c.floor);
    EXPECT_EQ(Panel::IsOpenWaypoint(1, location), c.open) << "indoor " << c.indoor << " floor " << c.floor;
  }
}

}  // namespace
