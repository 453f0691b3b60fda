#include "features/worldmap/waypoint/UIWaypoint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/MirelPlayer.h"
#include "data/rows/GameContentsMapData.h"
#include "data/rows/GameWayPointData.h"
#include "data/rows/GameWorldmapInfoData.h"
#include "engine/core/ScopedLogLevel.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/input/ManualInputSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "features/worldmap/waypoint/MirelWaypoint.h"
#include "features/worldmap/waypoint/UIWaypointFloorListItem.h"
#include "features/worldmap/waypoint/WaypointDropDown.h"
#include "net/connector/records/player_reports.pb.h"
#include "net/connector/records/quest.pb.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingInputCamera.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingTutorials.h"
#include "services/testing/RecordingWidgets.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "ui/widgets/testing/WidgetsTestBed.h"

namespace {

// The common scene: tower 101 with five floors and tower 102 with three, the player on floor 4 of
// 101, and floor 2 of 101 the sole registered waypoint. Expected floors, marks and row counts in
// the tests follow from these numbers.
class UIWaypointTest : public widgets_test::WidgetsTestBed {
 protected:
  void SetUp() override {
    WidgetsTestBed::SetUp();
    // The waypoint rows are cached statically and ShowTallTower replaces one of them, so the cache
    // is emptied before the tables open and again in TearDown. Otherwise a 30-floor tower could
    // reach the next test.
    GameWayPointData::Clear();
    tables
        .Add("GameWayPointData", R"([{"key": 1, "TTowerKey": 101, "TTowerName": "tower_a", "maxFloor": 5},
                                     {"key": 2, "TTowerKey": 102, "TTowerName": "tower_b", "maxFloor": 3}])")
        .Add("GameWorldmapInfoData", R"([
            {"index": 1, "name": "tower_a", "showType": "ttower", "showTypeValue01_int": 101, "isOpen": 1},
            {"index": 2, "name": "tower_b", "showType": "ttower", "showTypeValue01_int": 102, "isOpen": 1,
             "contentsType": "tower_b_content"}])")
        .Open({}, true);
    // This template serves the default instance, which the touch tests reach through GetDefault.
    // The panel member does not come from it: it is built directly on its own root below and bound
    // by hand.
    AddTemplate(std::string(UIWaypoint::kTemplatePath) + ".template", "UIWaypoint",
                [](engine::SceneObject& root) { UIWaypoint::BuildTemplate(root); });
    Pack();
    savedTower = MirelPlayer::currentTowerKey;
    savedFloor = MirelPlayer::currentFloor;
    MirelPlayer::currentTowerKey = 101;
    MirelPlayer::currentFloor = 4;
    actors.controlActorId = 1;
    // Indexing is enough to create a default entry, so the control actor 1 counts as spawned.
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
  // The default panel is released while the recorders are still in place, since a touch test that
  // stops early may leave it open. The player's tower and floor are statics and must be put back
  // for other tests.
  void TearDown() override {
    UIWaypoint::ReleaseDefault();
    MirelPlayer::currentTowerKey = savedTower;
    MirelPlayer::currentFloor = savedFloor;
    GameWayPointData::Clear();
    WidgetsTestBed::TearDown();
  }

  engine::ScopedLogLevel quiet{engine::LogLevel::Fatal};
  tablebuilder::FixtureTables tables;
  // Each recorder is declared before the ScopedFace that points at it. Members are destroyed in
  // reverse order, so the face goes before the object it refers to; keep the pairs in this order.
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingConnector connector;
  ScopedFace<ConnectorFace> connectorFace{&connector};
  RecordingActors actors;
  ScopedFace<ActorsFace> actorsFace{&actors};
  RecordingWidgets widgets;
  ScopedFace<WidgetsFace> widgetsFace{&widgets};
  MirelWaypoint waypoint;
  UIWaypoint* panel = nullptr;

  // Tower 101 with 30 floors, opened with the player on floor 1.
  void ShowTallTower() {
    // The row is copied and the cached pointer swapped, so the original row object stays as
    // loaded. Both this and the player's floor must be set before Show, which builds the list from
    // them.
    auto tall = std::make_shared<GameWayPointData>(*GameWayPointData::GetByTowerKey(101));
    tall->maxFloor = 30;
    for (auto& row : GameWayPointData::CachedData.MutableList())
      if (row->TTowerKey == 101) row = tall;
    MirelPlayer::currentFloor = 1;
    panel->Show(77);
  }
  int savedTower = 0;
  int savedFloor = 0;
};

// Show selects the player's floor 4 (index 3) but leaves IsMyTower false, so floor 4 carries no
// player mark. With that flag false, MakeList does not keep the selection and falls back to floor
// 1.
TEST_F(UIWaypointTest, OpenedOnThePlayersTowerTheFirstListAnswerSelectsTheFirstFloor) {
  panel->Show(77);
  EXPECT_EQ(panel->GetCurSelectedTowerKey(), 101);
  EXPECT_FALSE(panel->IsMyTower()) << "opening is not picking the player's tower";
  ASSERT_EQ(panel->Rows().size(), 5u);
  EXPECT_EQ(panel->SelectedFloor(), 4);
  EXPECT_FALSE(panel->Rows()[3]->myIconImg->activeSelf());
  panel->MakeList();
  EXPECT_EQ(panel->SelectedFloor(), 1);
  // Only floor 2 has a registered waypoint (a tower one).
  EXPECT_FALSE(panel->Rows()[1]->banIcon->activeSelf());
  EXPECT_TRUE(panel->Rows()[0]->banIcon->activeSelf());
}

// The counterpart of the test above: picking entry 0 of the drop-down, tower 101, sets IsMyTower.
// Index 2 is floor 3, and it survives MakeList. The player's mark stays on index 3, floor 4,
// because it follows where the player stands and not what is selected.
TEST_F(UIWaypointTest, PickingThePlayersOwnTowerKeepsTheSelectedFloorAndMarksThePlayersFloor) {
  panel->Show(77);
  panel->OnChangeValueTower(0);
  EXPECT_TRUE(panel->IsMyTower());
  panel->OnSelectFloorListItem(2, true);
  panel->MakeList();
  EXPECT_EQ(panel->SelectedFloor(), 3) << "a list answer keeps the selected floor";
  EXPECT_TRUE(panel->Rows()[3]->myIconImg->activeSelf());
  EXPECT_FALSE(panel->Rows()[2]->myIconImg->activeSelf());
}

TEST_F(UIWaypointTest, ShowingSelectsThePlayersFloorOrTheFirstBelowTheSecond) {
  const struct {
    int currentFloor;
    int selected;
  } cases[] = {{0, 1}, {1, 1}, {2, 2}, {5, 5}};
  // A new panel for each case keeps an earlier selection from leaking into the next. Floor 0 has
  // no row, so it selects floor 1 just as floor 1 does; floors 2 and 5 select themselves.
  for (const auto& c : cases) {
    MirelPlayer::currentFloor = c.currentFloor;
    engine::SceneObject* root = engine::SceneObject::CreateWith<engine::RectTransform>("UIWaypoint");
    UIWaypoint* fresh = UIWaypoint::BuildTemplate(*root);
    fresh->Bind(&waypoint);
    fresh->Show(77);
    EXPECT_EQ(fresh->SelectedFloor(), c.selected) << c.currentFloor;
    engine::Object::DestroyImmediate(root);
  }
}

TEST_F(UIWaypointTest, TheDropDownMarksTheTowerThePlayerStandsInWithoutChangingTheShownTower) {
  // Two sources disagree here on purpose: the actor reports tower 102 while MirelPlayer still says
  // 101. The drop-down follows the actor (index 1), and the shown tower follows MirelPlayer, hence
  // five rows and not three.
  actors.towerFloor = MirelTowerFloor{102, 1};
  panel->Show(77);
  EXPECT_EQ(panel->towerDropdown->SelectedIndex(), 1);
  EXPECT_EQ(panel->GetCurSelectedTowerKey(), 101);
  EXPECT_EQ(panel->Rows().size(), 5u);
}

// Entry 1 is tower 102, which has three floors. The selection restarts at floor 1, since the
// player's floor 4 does not exist there and belongs to another tower.
TEST_F(UIWaypointTest, AnotherTowerListsItsFloorsFromTheFirst) {
  panel->Show(77);
  panel->OnChangeValueTower(1);
  EXPECT_EQ(panel->GetCurSelectedTowerKey(), 102);
  EXPECT_FALSE(panel->IsMyTower());
  EXPECT_EQ(panel->Rows().size(), 3u);
  EXPECT_EQ(panel->SelectedFloor(), 1);
  EXPECT_FALSE(panel->Rows()[0]->myIconImg->activeSelf());
}

TEST_F(UIWaypointTest, TheMoveButtonsStandBesideTheSelectedFloorWithinTheirRange) {
  panel->Show(77);
  frames.Step();
  const float low = panel->minPosition->position().y, high = panel->maxPosition->position().y;
  // Bottom, middle and top rows of the five are tried so that the clamp can matter at both ends.
  // The buttons sit 15 above the row: with a range of 100 to 300, a row at 200 puts them at 215
  // and one at 290 at 300, not 305.
  for (int index : {0, 2, 4}) {
    panel->OnSelectFloorListItem(index, true);
    const float rowY = panel->Rows()[static_cast<std::size_t>(index)]->transform()->position().y;
    // std::clamp needs its lower bound first, so the two markers are sorted and the test does not
    // depend on which one stands higher.
    const float expected = std::clamp(rowY + 15.0f, std::min(low, high), std::max(low, high));
    EXPECT_FLOAT_EQ(panel->fastMoveBtns->transform()->position().y, expected) << index;
  }
}

TEST_F(UIWaypointTest, ATallTowersFloorListMakesTheRowsInViewAndScrollsTheSelectedFloorIn) {
  ShowTallTower();
  std::vector<UIWaypointFloorListItem*> rows = panel->Rows();
  ASSERT_FALSE(rows.empty());
  EXPECT_LT(rows.size(), 30u) << "a row was made for every floor, not for those in view";
  EXPECT_EQ(rows.front()->Index(), 0) << "the list opens at floor 1";

  panel->OnChangeValueTower(0);
  panel->OnSelectFloorListItem(24, true);
  EXPECT_EQ(panel->SelectedFloor(), 25);
  // The rows are fetched again because scrolling changes which floors are in view. The vector
  // holds just those rows, so its position no longer equals the floor index, and floor 25 has to
  // be searched for by Index() 24.
  rows = panel->Rows();
  const auto shown = std::find_if(rows.begin(), rows.end(), [](const UIWaypointFloorListItem* r) { return r->Index() == 24; });
  ASSERT_NE(shown, rows.end()) << "the selected floor was not scrolled into view";
  EXPECT_TRUE((*shown)->selectImg->activeSelf());
}

// The eased scroll moves the floor list from the kept ratio towards the
// asked one, fast first, and keeps where it ended; it keeps within the
// floor count, and a new call takes over from the one running.
TEST_F(UIWaypointTest, TheEasedScrollSlowsTowardsItsRatioAndKeepsWithinTheFloors) {
  ShowTallTower();
  engine::RectTransform* content = panel->FloorListScrollView->content();
  ASSERT_NE(content, nullptr);
  // The row height is measured, not assumed: a finished scroll to ratio 1 moves the content by
  // exactly one row. The content's y falls as the ratio grows, hence the minus sign. This also
  // leaves 1 as the kept ratio for the next scroll to start from.
  const float rowHeight = [&] {
    panel->AnimItemMoveToCenter(1.0f);
    frames.StepSeconds(1.0);
    return -content->anchoredPosition().y;
  }();
  ASSERT_GT(rowHeight, 0.0f);
  EXPECT_FLOAT_EQ(panel->FloorScrollViewItemRatio(), 1.0f);

  panel->AnimItemMoveToCenter(11.0f);
  frames.Step();
  frames.Step();
  const float early = -content->anchoredPosition().y / rowHeight;
  EXPECT_GT(early, 1.0f);
  EXPECT_LT(early, 11.0f);
  // 6 is halfway between the start 1 and the target 11, so being past it after two frames shows
  // the fast beginning that a linear scroll would not have.
  EXPECT_GT(early, 6.0f) << "an ease-out covers most of the way first";
  EXPECT_FLOAT_EQ(panel->FloorScrollViewItemRatio(), 1.0f) << "kept only at the end";
  frames.StepSeconds(0.25);
  EXPECT_NEAR(-content->anchoredPosition().y / rowHeight, 11.0f, 1e-3f);
  EXPECT_FLOAT_EQ(panel->FloorScrollViewItemRatio(), 11.0f);

  panel->AnimItemMoveToCenter(99.0f);
  frames.Step();
  // The scroll towards 99 is cut off after one frame and never stores a ratio, so this one starts
  // from 11. Its target -5 is held to 0, and the later 99 is held to the 30 floors.
  panel->AnimItemMoveToCenter(-5.0f);  // takes over from the kept 11
  frames.StepSeconds(0.5);
  EXPECT_FLOAT_EQ(panel->FloorScrollViewItemRatio(), 0.0f) << "clamped at the first row";
  panel->AnimItemMoveToCenter(99.0f);
  frames.StepSeconds(0.5);
  EXPECT_FLOAT_EQ(panel->FloorScrollViewItemRatio(), 30.0f) << "clamped at the floor count";
}

TEST_F(UIWaypointTest, ATowerWhoseContentIsLockedIsLockedInTheDropDownWithItsReason) {
  // The fixture gives tower 102 the contentsType tower_b_content, which this row now answers to.
  // As the row is not among the open rows, that tower is locked with the row's condition text;
  // tower 101 names no content and stays open.
  auto row = std::make_shared<GameContentsMapData>();
  widgetsTutorials.firstRowsByName["tower_b_content"] = row;
  widgetsTutorials.conditionTexts[row.get()] = "Clear floor 10";
  panel->Show(77);
  const std::vector<WaypointDropDownData>& options = panel->towerDropdown->Options();
  ASSERT_EQ(options.size(), 2u);
  EXPECT_TRUE(options[0].isOpen);
  EXPECT_FALSE(options[1].isOpen);
  EXPECT_EQ(options[1].lockReason, "Clear floor 10");
  // While open, the d-pad hides the panel as it moves the player.
  EXPECT_NE(std::find(camera.hideObjects.begin(), camera.hideObjects.end(), panel->sceneObject()), camera.hideObjects.end());
  panel->Hide();
  EXPECT_EQ(std::find(camera.hideObjects.begin(), camera.hideObjects.end(), panel->sceneObject()), camera.hideObjects.end());
}

// Show adds one listener and both ways of closing must remove it. One left behind would call a
// closed panel, and a second Show would add to it, so the count is checked after each.
TEST_F(UIWaypointTest, ThePlayerStartingToMoveClosesThePanel) {
  panel->Show(77);
  ASSERT_EQ(actors.moveEnterListeners.size(), 1u);
  actors.EnterMove();
  EXPECT_FALSE(panel->IsShow());
  EXPECT_TRUE(actors.moveEnterListeners.empty()) << "hiding stops listening";
  // Closed another way, the panel stops listening too.
  panel->Show(77);
  panel->Hide();
  EXPECT_TRUE(actors.moveEnterListeners.empty());
}

// The cases pair three press positions with a normal tutorial on or off. A tutorial makes Update
// ignore the press, so both shown states stay true even far outside; without one, the position
// decides what closes.
TEST_F(UIWaypointTest, APressOutsideClosesThePanelAndOneBesideTheMoveButtonsHidesThem) {
  enum class At { FarOutside, InFrameBesideButtons, OnButtons };
  const struct {
    At at;
    bool tutorial;
    bool panelShown;
    bool buttonsShown;
  } cases[] = {
      {At::FarOutside, false, false, false},
      {At::FarOutside, true, true, true},
      {At::InFrameBesideButtons, false, true, false},
      {At::InFrameBesideButtons, true, true, true},
      {At::OnButtons, false, true, true},
  };
  engine::ManualInputSource& input = engine::Input::manualSource();
  for (const auto& c : cases) {
    // The case number for failure messages is the distance from the array's start, which works
    // because c is a reference into the array and not a copy.
    const int row = static_cast<int>(&c - cases);
    panel->Show(77);
    // One frame passes before positions are read and the press is sent, so the opened panel has
    // been laid out. Press and release then get a frame each, so that Update sees the press as its
    // own event.
    frames.Step();
    ASSERT_TRUE(panel->fastMoveBtns->activeSelf()) << row;
    widgetsTutorials.isPlayingNormal = c.tutorial;
    const engine::Vector3 buttons = panel->fastMoveBtns->transform()->position();
    const engine::Vector3 frame = panel->transform()->position();
    const engine::Vector2 pointer = c.at == At::FarOutside            ? engine::Vector2(5000, 5000)
                                    : c.at == At::InFrameBesideButtons ? engine::Vector2(frame.x - 400, frame.y - 390)
                                                                       : engine::Vector2(buttons.x, buttons.y);
    input.SetMousePosition(pointer);
    input.PressMouseButton(0);
    frames.Step();
    input.ReleaseMouseButton(0);
    frames.Step();
    EXPECT_EQ(panel->IsShow(), c.panelShown) << row;
    EXPECT_EQ(panel->fastMoveBtns->activeSelf(), c.buttonsShown) << row;
    widgetsTutorials.isPlayingNormal = false;
    panel->Hide();
  }
}

// The phone's taps are touches: a touch in the frame beside the move
// buttons hides them and one far outside closes the panel, as mouse presses
// do.
TEST_F(UIWaypointTest, ATouchOutsideClosesThePanelAndOneBesideTheMoveButtonsHidesThem) {
  panel->Show(77);
  frames.Step();
  ASSERT_TRUE(panel->fastMoveBtns->activeSelf());
  const engine::Vector3 frame = panel->transform()->position();
  // The order matters: this touch leaves the panel open with its buttons hidden, so the same panel
  // can then show that a touch far outside closes it.
  input.Tap({frame.x - 400, frame.y - 390});
  EXPECT_TRUE(panel->IsShow());
  EXPECT_FALSE(panel->fastMoveBtns->activeSelf());
  input.Tap({5000, 5000});
  EXPECT_FALSE(panel->IsShow());
}

TEST_F(UIWaypointTest, AMoveTheActorCannotMakeSaysSoInsteadOfAsking) {
  panel->Show(77);
  actors.possibleTeleportArea = 1;
  panel->OnClickField();
  // The text at the top is the real sign of a refusal. An empty request list alone would prove
  // little, since a permitted move also sends nothing until the player confirms it.
  ASSERT_FALSE(hud.topTexts.empty());
  EXPECT_TRUE(connector.SentOf<KVNF::cs_waypoint_move_req>().empty());
}

// The waypoint actor 5 (row 900), registered or not, with the waypoint
// content open or locked.
class WaypointTouchTest : public UIWaypointTest {
 protected:
  void SetUp() override {
    UIWaypointTest::SetUp();
    // The content row gets a condition text and is also marked open, so a test locks the waypoint
    // merely by clearing openRows. Actor 5 carries data key 900, a different number, so that
    // mixing up the two ids would show.
    widgetsTutorials.firstRowsByName[MirelWaypoint::kWaypointContent] = row;
    widgetsTutorials.conditionTexts[row.get()] = "Reach level 5";
    widgetsTutorials.openRows.insert(row.get());
    actors.spawned[5].info.gameActorDataKey = 900;
    actors.pickActors[5].instanceId = 5;
  }
  // Keeps the pushes tagged "waypoint" in the order they were sent, so one comparison checks both
  // the number and the sequence: 0 for the touch, then 1 once the panel hides.
  std::vector<int> InteractionEvents() {
    std::vector<int> events;
    for (const auto* push : connector.SentOf<KVNF::cs_ui_interaction_push>())
      if (push->ui_tagid() == "waypoint") events.push_back(push->event_type());
    return events;
  }
  std::shared_ptr<GameContentsMapData> row = std::make_shared<GameContentsMapData>();
};

TEST_F(WaypointTouchTest, ARegisteredWaypointOpensThePanelAndAsksForEveryTower) {
  actors.pickActors[5].serverActorState = MirelWaypoint::kActiveWaypoint;
  waypoint.OnClick(5);
  EXPECT_EQ(InteractionEvents(), std::vector<int>{0});
  EXPECT_EQ(widgets.Count("HideContentsTopbar"), 1);
  UIWaypoint* opened = UIWaypoint::GetDefault();
  ASSERT_NE(opened, nullptr);
  EXPECT_TRUE(opened->IsShow());
  const auto lists = connector.SentOf<KVNF::cs_waypoint_list_req>();
  ASSERT_EQ(lists.size(), 1u);
  // Tower key 0 asks for the waypoints of every tower, not just the one shown. The talk request
  // below carries the actor's data key 900, while the manager remembers instance id 5 for the
  // later move.
  EXPECT_EQ(lists[0]->ttowerkey(), 0);
  const auto talks = connector.SentOf<KVNF::cs_npc_interaction_req>();
  ASSERT_EQ(talks.size(), 1u);
  EXPECT_EQ(talks[0]->npcid(), 900);
  EXPECT_TRUE(connector.SentOf<KVNF::cs_waypoint_add_req>().empty());
  EXPECT_EQ(waypoint.WayPointActor(), 5);

  // The answer rebuilds the open panel's list; the move asks for actor 5.
  KVNF::sc_waypoint_list_res res;
  KVNF::WaypointInfo& info = *res.add_waypoint();
  info.set_ttowerkey(101);
  info.set_floor(1);
  info.set_typeoption(2);
  // The fixture had registered floor 2; this answer names floor 1 alone. The ban marks therefore
  // swap, which shows that the open panel was refilled from the new list and that the old entry
  // was not merged in.
  waypoint.On_sc_waypoint_list_res(AGENTTYPE::FIELD, 0, res);
  ASSERT_EQ(opened->Rows().size(), 5u);
  EXPECT_FALSE(opened->Rows()[0]->banIcon->activeSelf());
  EXPECT_TRUE(opened->Rows()[1]->banIcon->activeSelf()) << "the total list dropped floor 2";

  opened->Hide();
  EXPECT_EQ(InteractionEvents(), (std::vector<int>{0, 1}));
  // The released panel must not be used through opened any more, so the check asks GetDefault
  // instead.
  EXPECT_EQ(UIWaypoint::GetDefault(), nullptr) << "hiding releases the panel";
}

TEST_F(WaypointTouchTest, AnUnregisteredWaypointIsRegisteredAndStillTellsTheTouch) {
  // The id is 1099511627781, too large for 32 bits. Cut down to 32 bits it would become 5, the
  // fixture's other actor, so the comparison with the sent aid catches a narrowed id.
  const std::int64_t aid = (std::int64_t{1} << 40) + 5;
  actors.pickActors[aid].instanceId = aid;
  waypoint.OnClick(aid);
  EXPECT_EQ(InteractionEvents(), std::vector<int>{0});
  const auto adds = connector.SentOf<KVNF::cs_waypoint_add_req>();
  ASSERT_EQ(adds.size(), 1u);
  EXPECT_EQ(adds[0]->aid(), aid);
  EXPECT_EQ(UIWaypoint::GetDefault(), nullptr);
  EXPECT_TRUE(connector.SentOf<KVNF::cs_waypoint_list_req>().empty());
  EXPECT_TRUE(connector.SentOf<KVNF::cs_npc_interaction_req>().empty());
}

TEST_F(WaypointTouchTest, ALockedWaypointContentOnlyShowsItsOpeningCondition) {
  actors.pickActors[5].serverActorState = MirelWaypoint::kActiveWaypoint;
  // Actor 5 is registered, yet the content lock is decided first: the condition text appears, and
  // no touch event, panel or request follows.
  widgetsTutorials.openRows.clear();
  waypoint.OnClick(5);
  ASSERT_EQ(hud.topTexts.size(), 1u);
  EXPECT_EQ(hud.topTexts[0], "Reach level 5");
  EXPECT_TRUE(InteractionEvents().empty());
  EXPECT_EQ(UIWaypoint::GetDefault(), nullptr);
  EXPECT_TRUE(connector.SentOf<KVNF::cs_waypoint_add_req>().empty());
  EXPECT_TRUE(connector.SentOf<KVNF::cs_npc_interaction_req>().empty());

  // Without the content row a touch does nothing at all.
  widgetsTutorials.firstRowsByName.clear();
  waypoint.OnClick(5);
  EXPECT_EQ(hud.topTexts.size(), 1u);
  EXPECT_TRUE(InteractionEvents().empty());
}

}  // namespace
