#include "features/quests/board/UIQuestBoardPanel.h"

#include <gtest/gtest.h>

#include "core/MirelPlayer.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/quests/board/UIQuestBoardPanelPrivateQuest.h"
#include "features/quests/board/UIQuestBoardPanelPublicQuest.h"
#include "features/quests/flow/QuestAutoQuest.h"
#include "features/quests/journal/UIQuestInfoPanelQuestListItem.h"
#include "features/quests/journal/UIQuestInfoPanelRowItem.h"
#include "features/quests/model/QuestManager.h"
#include "features/quests/testing/QuestRowTables.h"
#include "features/quests/testing/QuestsTestFaces.h"
#include "net/connector/records/login.pb.h"
#include "net/connector/records/player_reports.pb.h"
#include "services/testing/RecordingInputCamera.h"
#include "services/testing/RecordingTooltips.h"
#include "services/testing/RecordingTutorials.h"
#include "ui/framework/ContextPopup.h"
#include "ui/framework/ContextPopupText.h"
#include "ui/framework/UIPopupButton.h"
#include "ui/framework/UIPopupWindow.h"
#include "ui/framework/testing/PopupWindowTemplates.h"
#include "ui/widgets/testing/WidgetsTestBed.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"
#include "util/MirelTimerEvent.h"
#include "util/SingleInstance.h"

namespace {

using UI::Common::PopupWindow::ContextPopupText;
using UI::Common::PopupWindow::UIPopupWindow;

// The sort test relies on b1 and b2 having different Hud_Order values and on b3 having none. b1
// and b3 share a floor title, so the floor list has a duplicate to fold. Of the repeat quests, r3
// alone has the UI finish type, and the quick hand-in tests use it.
constexpr const char* kQuests = R"([
  {"quest_id": "b1", "quest_tab": "board", "subtab": 1, "Hud_Order": 3, "subtab_title": "floor_a", "occur_type": "ui"},
  {"quest_id": "b2", "quest_tab": "board", "subtab": 1, "Hud_Order": 2, "subtab_title": "floor_b"},
  {"quest_id": "b3", "quest_tab": "board", "subtab": 1, "subtab_title": "floor_a"},
  {"quest_id": "r1", "quest_tab": "repeat", "subtab": 3},
  {"quest_id": "r2", "quest_tab": "repeat", "subtab": 3},
  {"quest_id": "r3", "quest_tab": "repeat", "subtab": 3, "finish_type": "UI"}])";
// Just b1 and b2 have a mission row, so the rows of b3 and of the repeat quests are built without
// one.
constexpr const char* kMissions = R"([
  {"quest_id": "b1", "type": 4, "count": 1},
  {"quest_id": "b2", "type": 4, "count": 1}])";
// Used by the lock test alone; the other tests leave the contents table empty.
constexpr const char* kRepeatContent = R"([{"key": 1, "contentsType": "quest_repeat", "contentsLv": 1}])";

using Ids = std::vector<std::string>;

// Holds the manager, the recorders and the panel's root object for one test, with helpers that
// play the server's part.
class QuestBoard : public widgets_test::WidgetsTestBed {
 protected:
  void SetUp() override {
    WidgetsTestBed::SetUp();
    AddContentsTopbarTemplate();
    AddTemplate(std::string(UIQuestBoardPanel::kTemplatePath) + ".template", "UIQuestBoardPanel",
                [](engine::SceneObject& root) { UIQuestBoardPanel::BuildTemplate(root); });
    ui_test::AddPopupWindowTemplates(*this);
    Pack();
    faces.SpawnPlayer(10);
    // The medal count is static and outlives the test, so it is kept here and put back in
    // TearDown.
    savedMedals = MirelPlayer::QuestMedal;
    // Both instances are members of this fixture. TearDown has to forget them, or the next test
    // would find pointers to destroyed objects.
    SingleInstance<QuestManager>::Set(&manager);
    SingleInstance<QuestAutoQuest>::Set(&autoQuest);
  }
  // The panel goes first and gets a frame to go in, while the manager and the tables it may still
  // use are in place. The tables are dropped after that, before the base class tears down.
  void TearDown() override {
    // Null when a test did not open the panel through Show, as in the top bar test.
    if (root) engine::SceneObject::Destroy(root);
    frames.Step();
    SingleInstance<QuestManager>::Forget();
    SingleInstance<QuestAutoQuest>::Forget();
    MirelPlayer::QuestMedalObserver.SetValue(savedMedals);
    MirelPlayer::QuestMedal = savedMedals;
    rows.reset();
    WidgetsTestBed::TearDown();
  }
  // Quests and missions are the same for each test; just the contents table varies. Call it before
  // Login and Show, as the tests here do.
  void Tables(const char* contents = "[]") {
    rows = std::make_unique<QuestRowTables>(
        QuestRowTables::Sources{.quests = kQuests, .missions = kMissions, .contents = contents});
  }
  // Gives the manager the player's quest states. A quest left out has no state, and the board then
  // ranks it as DEACTIVE.
  void Login(std::vector<std::pair<std::string, int>> quests) {
    KVNF::LoginResult_PCControl_Quests list;
    for (const auto& [id, status] : quests) {
      KVNF::Quest* q = list.add_quests();
      q->set_id(id);
      q->set_status(status);
    }
    manager.SetData(list);
  }
  // Builds the panel on a fresh object and calls OnShow by hand, without the top bar. The frame
  // before OnShow lets the new object start up, and the one after lets the opening settle before a
  // test looks at it. The object stays in root for TearDown to destroy.
  UIQuestBoardPanel* Show() {
    root = engine::SceneObject::CreateWith<engine::RectTransform>("UIQuestBoardPanel", canvas->transform());
    UIQuestBoardPanel* panel = UIQuestBoardPanel::BuildTemplate(*root);
    frames.Step();
    panel->OnShow(nullptr, {});
    frames.Step();
    return panel;
  }
  // A sub-tab list answer: one sub-tab per id list, and the completed ids.
  void AnswerSubTabs(std::vector<Ids> subTabs, Ids completed = {}, int floor = 0, int coolTime = 0) {
    KVNF::sc_quest_subtab_list_res res;
    int key = 1;
    for (const Ids& ids : subTabs) {
      KVNF::QuestSubTab* tab = res.add_subtab_list();
      tab->set_key(key++);
      tab->set_status(1);
      // The key has already moved on, hence the minus one: the first sub-tab has key 1 and title
      // grade_1, the second key 2 and title grade_2.
      tab->set_title("grade_" + std::to_string(key - 1));
      for (const std::string& id : ids) tab->add_quests(id);
    }
    for (const std::string& id : completed) res.add_completed_list(id);
    res.set_floor(floor);
    res.set_ad_cooltime(coolTime);
    manager.On_sc_quest_subtab_list_res(AGENTTYPE::FIELD, 1, res);
  }
  // Each entry carries a quest id and nothing else. Being named is enough to release the rows, so
  // no reward items are needed.
  void AnswerRewards(Ids ids) {
    KVNF::sc_reward_info_res res;
    for (const std::string& id : ids) res.add_reward()->set_quest_id(id);
    manager.OnRewardInfoRes(res);
  }
  // Puts the word detail in place of an expanded row's quest id, so that a test can check where
  // the detail sits and not just whose it is.
  static Ids RowIds(const std::vector<RowData>& rows) {
    Ids ids;
    for (const RowData& r : rows) ids.push_back(r._type == RowData::Kind::Detail ? "detail" : r.quest_id);
    return ids;
  }
  // Lists the requests sent so far, oldest first. Opening the panel already sends one, so index 0
  // belongs to the opening and later tab changes follow it.
  std::vector<const KVNF::cs_quest_subtab_list_req*> SubTabRequests() {
    return faces.connector.SentOf<KVNF::cs_quest_subtab_list_req>();
  }
  // The index counts the rows as listed, detail rows included. The frame step gives the list time
  // to make its cells. A failed ASSERT leaves just this helper, so callers wrap it in
  // ASSERT_NO_FATAL_FAILURE to stop the test as well.
  void ClickRow(UIQuestBoardPanel& panel, int index) {
    frames.Step();
    UIQuestInfoPanelRowItem* cell = panel.QuestList()->Get(index);
    ASSERT_NE(cell, nullptr);
    cell->_uiQuestItem->OnClickSelect();
  }

  QuestsTestFaces faces;
  RecordingTutorials tutorials;
  // Declared after its recorder, so it is destroyed before the object it points to; the tooltips
  // pair below follows the same order.
  ScopedFace<TutorialsFace> tutorialsFace{&tutorials};
  RecordingTooltips tooltips;
  ScopedFace<TooltipsFace> tooltipsFace{&tooltips};
  std::unique_ptr<QuestRowTables> rows;
  QuestManager manager;
  // Constructed from manager, so it has to stay declared below it.
  QuestAutoQuest autoQuest{manager};
  engine::SceneObject* root = nullptr;
  std::int64_t savedMedals = 0;
};

// Opening and hiding each send one interaction push, told apart by event type 0 and 1. After
// hiding, the tab index is -1, which no tab uses, since 0 is the public board.
TEST_F(QuestBoard, OpeningAndClosingTellTheServerAndThePublicBoardAsksForItsQuests) {
  Tables();
  UIQuestBoardPanel* panel = Show();
  EXPECT_EQ(panel->CurTabIndex(), 0);
  ASSERT_EQ(SubTabRequests().size(), 1u);
  EXPECT_EQ(SubTabRequests()[0]->tab(), "board");
  EXPECT_TRUE(SubTabRequests()[0]->public_only());
  EXPECT_TRUE(SubTabRequests()[0]->public_completed());
  EXPECT_TRUE(tooltips.Has("SetTooltipPosition") || tooltips.Count("SetTooltipPosition") > 0);
  panel->OnHide(nullptr);
  const auto pushes = faces.connector.SentOf<KVNF::cs_ui_interaction_push>();
  ASSERT_EQ(pushes.size(), 2u);
  EXPECT_EQ(pushes[0]->ui_tagid(), "quest_board");
  EXPECT_EQ(pushes[0]->event_type(), 0);
  EXPECT_EQ(pushes[1]->ui_tagid(), "quest_board");
  EXPECT_EQ(pushes[1]->event_type(), 1);
  EXPECT_EQ(pushes[1]->context(), 1);
  EXPECT_EQ(panel->CurTabIndex(), -1);
  EXPECT_EQ(camera.Count("SetContentSet"), 1);
  EXPECT_EQ(tooltips.Count("ClearTooltipPosition"), 1);
}

// Tab 0 is the public board and tab 1 the private one. The request count stays at 1 after choosing
// tab 0 again, so the later index 1 is surely the repeat request.
TEST_F(QuestBoard, SelectingTheShownTabSendsNoRequestAndTheOtherTabAsksForGrades) {
  Tables();
  UIQuestBoardPanel* panel = Show();
  panel->OnChangeCatagoryTab(0);
  EXPECT_EQ(SubTabRequests().size(), 1u);
  panel->OnChangeCatagoryTab(1);
  ASSERT_EQ(SubTabRequests().size(), 2u);
  EXPECT_EQ(SubTabRequests()[1]->tab(), "repeat");
  EXPECT_FALSE(SubTabRequests()[1]->public_only());
  EXPECT_FALSE(SubTabRequests()[1]->public_completed());
  EXPECT_FALSE(panel->PublicQuest()->IsShown());
  EXPECT_TRUE(panel->PrivateQuest()->IsShown());
}

// An answer without sub-tabs is enough to show the message; no reward answer has to follow, as
// there is no quest to ask about.
TEST_F(QuestBoard, AnEmptyBoardSaysThereIsNothing) {
  Tables();
  faces.strings.texts["Quest_Nothing"] = "No quests";
  UIQuestBoardPanel* panel = Show();
  AnswerSubTabs({});
  EXPECT_TRUE(panel->IsEmptyShown());
  EXPECT_EQ(panel->_emptyText->text(), "No quests");
}

// The sort value is the status weight plus 100 times Hud_Order, and higher values come first.
// Hud_Order therefore outweighs the status: order 3 puts b1 at 304, ahead of b2 with order 2 at
// 202.
TEST_F(QuestBoard, PublicRowsSortByStatusAndHudOrderOnceTheirRewardsAreKnown) {
  Tables();
  Login({{"b1", QuestStat::ACTIVE}});
  UIQuestBoardPanel* panel = Show();
  // b3 comes in the completed list and in no sub-tab. It still gets a row, and its reward is asked
  // for after those of the listed quests.
  AnswerSubTabs({{"b2", "b1"}}, {"b3"});
  UIQuestBoardPanelPublicQuest& board = *panel->PublicQuest();
  // The rows wait for the rewards: asked for once, the list as it was meanwhile.
  const std::size_t asked = faces.connector.SentOf<KVNF::cs_reward_info_req>().size();
  // Has to be an ASSERT, because back() on an empty list below would be undefined.
  ASSERT_GE(asked, 1u);
  const KVNF::cs_reward_info_req& request = *faces.connector.SentOf<KVNF::cs_reward_info_req>().back();
  EXPECT_EQ(Ids(request.quest_id().begin(), request.quest_id().end()), (Ids{"b2", "b1", "b3"}));
  EXPECT_EQ(panel->QuestListCount(), 0);
  // Names b1 alone although three rewards were asked for. One answer releases the whole list, and
  // b2 and b3 do not cause another request.
  AnswerRewards({"b1"});
  EXPECT_EQ(faces.connector.SentOf<KVNF::cs_reward_info_req>().size(), asked) << "the rewards were asked for again";
  // b1: ACTIVE 4 + 300; b2: without a state DEACTIVE 2 + 200; b3: only completed, COMPLETED 1.
  EXPECT_EQ(RowIds(board.Rows()), (Ids{"b1", "b2", "b3"}));
  EXPECT_EQ(board.Rows()[0].sort, 304);
  EXPECT_EQ(board.Rows()[1].sort, 202);
  EXPECT_EQ(board.Rows()[2].status, QuestStat::COMPLETED);
  EXPECT_TRUE(board.IsCompletedQuest("b3"));
  EXPECT_EQ(panel->QuestListCount(), 3);
  EXPECT_FALSE(panel->IsEmptyShown());
  // The order follows the server's list and not the sorted rows: b2 came first there and brings
  // floor_b, then b1 brings floor_a. b3 has floor_a too, which is not listed twice.
  EXPECT_EQ(board.Floors(), (Ids{"floor_b", "floor_a"}));  // first seen first
}

// Without a login both quests rank as DEACTIVE, so Hud_Order alone puts b1 before b2.
TEST_F(QuestBoard, OneQuestAtATimeIsExpandedAndAnOpenedQuestClearsTheSelection) {
  Tables();
  UIQuestBoardPanel* panel = Show();
  AnswerSubTabs({{"b1", "b2"}});
  AnswerRewards({"b1", "b2"});
  UIQuestBoardPanelPublicQuest& board = *panel->PublicQuest();
  ASSERT_EQ(RowIds(board.Rows()), (Ids{"b1", "b2"}));
  ASSERT_NO_FATAL_FAILURE(ClickRow(*panel, 0));
  EXPECT_EQ(RowIds(board.Rows()), (Ids{"b1", "detail", "b2"}));
  // With b1 expanded, its detail row takes index 1 and b2 moves to index 2. Clicking b2 folds b1
  // and opens b2's own detail.
  ASSERT_NO_FATAL_FAILURE(ClickRow(*panel, 2));
  EXPECT_EQ(RowIds(board.Rows()), (Ids{"b1", "b2", "detail"}));
  // b2 is back at index 1 now that nothing is expanded above it. A second click on the expanded
  // quest folds it.
  ASSERT_NO_FATAL_FAILURE(ClickRow(*panel, 1));
  EXPECT_EQ(RowIds(board.Rows()), (Ids{"b1", "b2"}));
  // Expands b1 once more, so that there is a selection for the push to clear. The three rows
  // counted below are b1, its detail and b2.
  ASSERT_NO_FATAL_FAILURE(ClickRow(*panel, 0));
  KVNF::sc_quest_update_push push;
  push.add_open_quest("b3");
  manager.On_sc_quest_update_push(AGENTTYPE::FIELD, 0, push);
  // While b3's reward is asked, the board keeps showing the rows it had.
  EXPECT_EQ(panel->QuestListCount(), 3);
  EXPECT_FALSE(panel->IsEmptyShown());
  // b3 joins the board through the push alone, without a new sub-tab answer, and comes last
  // because it has no Hud_Order.
  AnswerRewards({"b3"});
  EXPECT_TRUE(board.SelectedQuestIds().empty());
  EXPECT_EQ(RowIds(board.Rows()), (Ids{"b1", "b2", "b3"}));
}

// Back on the public tab, the private board's rows do not stand in for the
// public rows while their rewards are asked.
TEST_F(QuestBoard, ThePublicTabDoesNotKeepThePrivateRowsWhileItsRewardsAreAsked) {
  Tables();
  UIQuestBoardPanel* panel = Show();
  panel->OnChangeCatagoryTab(1);
  AnswerSubTabs({{"r1", "r2"}});
  AnswerRewards({"r1", "r2"});
  ASSERT_EQ(panel->QuestListCount(), 2);
  panel->OnChangeCatagoryTab(0);
  AnswerSubTabs({{"b1"}});
  // Zero and not 2: r1 and r2 are gone although b1 cannot be shown yet.
  EXPECT_EQ(panel->QuestListCount(), 0);
  AnswerRewards({"b1"});
  EXPECT_EQ(panel->QuestListCount(), 1);
}

// A new grade list whose quests lack their rewards keeps the private rows on
// screen until the rewards are known; the public rows go when the private tab
// opens.
TEST_F(QuestBoard, ThePrivateBoardKeepsItsRowsWhileNewRewardsAreAsked) {
  Tables();
  UIQuestBoardPanel* panel = Show();
  AnswerSubTabs({{"b1"}});
  AnswerRewards({"b1"});
  ASSERT_EQ(panel->QuestListCount(), 1);
  panel->OnChangeCatagoryTab(1);
  EXPECT_EQ(panel->QuestListCount(), 0) << "the public rows went";
  AnswerSubTabs({{"r1", "r2"}});
  AnswerRewards({"r1", "r2"});
  ASSERT_EQ(panel->QuestListCount(), 2);
  // r1 and r2 already have their rewards, so r3 alone holds the new list back. That is why the
  // answer below names just r3 and yet three rows appear.
  AnswerSubTabs({{"r1", "r2", "r3"}});
  EXPECT_EQ(panel->QuestListCount(), 2) << "while r3's reward is asked";
  EXPECT_FALSE(panel->IsEmptyShown());
  AnswerRewards({"r3"});
  EXPECT_EQ(panel->QuestListCount(), 3);
}

// The lock is checked right after opening, while the public tab is still current, so it does not
// wait for the repeat tab to be chosen.
TEST_F(QuestBoard, AClosedRepeatContentShowsItsLockAndConditionAsATopMessage) {
  Tables(kRepeatContent);
  UIQuestBoardPanel* panel = Show();
  EXPECT_FALSE(panel->IsContentOpen());
  EXPECT_TRUE(panel->_lockIconImage->sceneObject()->activeSelf());
  EXPECT_TRUE(panel->_contentConditionButton->sceneObject()->activeSelf());
  panel->_contentConditionButton->onClick.Invoke();
  EXPECT_EQ(faces.hud.Count("OpenTopMessage"), 1);
}

// The floor number picks the string: floor 7 is looked up as 7_ST. The first grade is selected on
// arrival, so the rows start with its two quests.
TEST_F(QuestBoard, PrivateBoardShowsTheFloorTheGradesAndTheSelectedGradesQuests) {
  Tables();
  faces.strings.texts["7_ST"] = "Floor seven";
  Login({{"r2", QuestStat::ACCEPTED}});
  UIQuestBoardPanel* panel = Show();
  panel->OnChangeCatagoryTab(1);
  AnswerSubTabs({{"r1", "r2"}, {"r1"}}, {}, 7, 0);
  AnswerRewards({"r1", "r2"});
  UIQuestBoardPanelPrivateQuest& board = *panel->PrivateQuest();
  EXPECT_EQ(board.FloorTitle(), "Floor seven");
  EXPECT_EQ(panel->_gradeText->text(), "Floor seven");
  EXPECT_EQ(board.Grades().size(), 2u);
  EXPECT_EQ(RowIds(board.Rows()), (Ids{"r2", "r1"}));  // ACCEPTED 6 before DEACTIVE 2
  EXPECT_EQ(panel->QuestListCount(), 2);
  // A cool time of 0 starts no timer.
  EXPECT_FALSE(MirelTimerEvent::IsPlaying(board.MedalTimerKey()));
  // Grades are chosen by their place in the list, from 0, and not by the server's key. Index 1 is
  // the second grade, which holds r1 alone.
  board.OnSelectGrade(1);
  EXPECT_EQ(RowIds(board.Rows()), (Ids{"r1"}));
  // There are two grades, so 5 is out of range. The rows are emptied; those of the grade chosen
  // before do not stay.
  board.OnSelectGrade(5);
  EXPECT_TRUE(board.Rows().empty());
}

// Here the list of grades itself is empty, and the message appears without waiting for rewards.
TEST_F(QuestBoard, APrivateBoardWithoutGradesListsNothing) {
  Tables();
  UIQuestBoardPanel* panel = Show();
  panel->OnChangeCatagoryTab(1);
  AnswerSubTabs({});
  EXPECT_TRUE(panel->PrivateQuest()->Grades().empty());
  EXPECT_EQ(panel->QuestListCount(), 0);
  EXPECT_TRUE(panel->IsEmptyShown());
}

TEST_F(QuestBoard, TheMedalCoolTimeRunsOnlyWhileThePrivateBoardShows) {
  Tables();
  UIQuestBoardPanel* panel = Show();
  panel->OnChangeCatagoryTab(1);
  // The last argument is the cool time. The timer starts with this answer, before rewards have
  // come for r1.
  AnswerSubTabs({{"r1"}}, {}, 1, 60);
  UIQuestBoardPanelPrivateQuest& board = *panel->PrivateQuest();
  EXPECT_TRUE(MirelTimerEvent::IsPlaying(board.MedalTimerKey()));
  panel->OnChangeCatagoryTab(0);
  // Gives the switch a frame to take effect before the timer is looked up by its key.
  frames.Step();
  EXPECT_FALSE(MirelTimerEvent::IsPlaying(board.MedalTimerKey()));
}

TEST_F(QuestBoard, OnlyAHandInRefreshesThePrivateBoard) {
  Tables();
  UIQuestBoardPanel* panel = Show();
  panel->OnChangeCatagoryTab(1);
  UIQuestBoardPanelPrivateQuest& board = *panel->PrivateQuest();
  // Counted after the tab change, which sends a request of its own. Comparing with this number
  // keeps the test apart from how many requests opening takes.
  const std::size_t before = SubTabRequests().size();
  board.OnQuestActionResult(static_cast<int>(TYPE_QUEST_ACTION::TYPE_QUEST_ACTION_ACCEPT));
  EXPECT_EQ(SubTabRequests().size(), before);
  board.OnQuestActionResult(static_cast<int>(TYPE_QUEST_ACTION::TYPE_QUEST_ACTION_COMPLETE));
  EXPECT_EQ(SubTabRequests().size(), before + 1);
}

// A quick hand-in from a row leaves the board standing, so the hand-in's
// answer reaches it and the grades are asked for again.
TEST_F(QuestBoard, AQuickHandInFromAPrivateRowRefreshesTheBoard) {
  Tables();
  // The quick button needs a quest that can be completed; r3 also has the UI finish type in the
  // table.
  Login({{"r3", QuestStat::COMPLETABLE}});
  UIQuestBoardPanel* panel = Show();
  panel->OnChangeCatagoryTab(1);
  AnswerSubTabs({{"r3"}});
  AnswerRewards({"r3"});
  ASSERT_EQ(panel->QuestListCount(), 1);
  frames.Step();
  UIQuestInfoPanelRowItem* cell = panel->QuestList()->Get(0);
  ASSERT_NE(cell, nullptr);
  ASSERT_TRUE(cell->_uiQuestItem->_quickQuestButton->sceneObject()->activeSelf());
  const std::size_t before = SubTabRequests().size();
  cell->_uiQuestItem->_quickQuestButton->onClick.Invoke();
  const auto sent = faces.connector.SentOf<KVNF::cs_quest_action_req>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]->quest_id(), "r3");
  KVNF::sc_quest_action_res res;
  // Echoes the context of the request that was sent, so that the result belongs to that hand-in.
  res.set_context(sent[0]->context());
  res.set_quest_id("r3");
  res.set_action(static_cast<int>(TYPE_QUEST_ACTION::TYPE_QUEST_ACTION_COMPLETE));
  res.set_result(1);
  manager.On_sc_quest_action_res(AGENTTYPE::FIELD, 0, res);
  // Counted from before the click, so the click and its answer together cause exactly one refresh.
  EXPECT_EQ(SubTabRequests().size(), before + 1);
}

// Opened under the contents top bar, the board stays there when one of its
// rows hands a quest in at once.
TEST_F(QuestBoard, AQuickHandInLeavesTheBoardUnderTheTopBarOpen) {
  Tables();
  Login({{"r3", QuestStat::COMPLETABLE}});
  ASSERT_NE(MakeContentsTopbar(), nullptr);
  frames.Step();
  // Opens the board the way the top bar does, not through Show, so root stays null and the panel
  // is fetched with GetDefault.
  UIContentsTopbar::PushContents<UIQuestBoardPanel>();
  frames.Step();
  UIQuestBoardPanel* panel = UIQuestBoardPanel::GetDefault();
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(UIContentsTopbar::IsShow<UIQuestBoardPanel>());
  panel->OnChangeCatagoryTab(1);
  AnswerSubTabs({{"r3"}});
  AnswerRewards({"r3"});
  frames.Step();
  UIQuestInfoPanelRowItem* cell = panel->QuestList()->Get(0);
  ASSERT_NE(cell, nullptr);
  cell->_uiQuestItem->_quickQuestButton->onClick.Invoke();
  frames.Step();
  // No answer to the hand-in has been given at this point: the check is that the click itself does
  // not close the board.
  EXPECT_TRUE(UIContentsTopbar::IsShow<UIQuestBoardPanel>());
  EXPECT_EQ(faces.connector.SentOf<KVNF::cs_quest_action_req>().size(), 1u);
  // The test closes the board itself, since TearDown destroys just what Show has made.
  UIContentsTopbar::PopContents();
  frames.Step();
}

// The grade's title is itself a string key: grade_1 from the answer is looked up as Bronze and
// then put into {0} of the question.
TEST_F(QuestBoard, AChallengeIsConfirmedAndHoldsPushesBackUntilItsAnswer) {
  Tables();
  faces.strings.texts["Quest_repeat_accept"] = "Take up {0}?";
  faces.strings.texts["grade_1"] = "Bronze";
  UIQuestBoardPanel* panel = Show();
  panel->OnChangeCatagoryTab(1);
  AnswerSubTabs({{"r1"}, {"r2"}});
  AnswerRewards({"r1", "r2"});
  UIQuestBoardPanelPrivateQuest& board = *panel->PrivateQuest();
  board.OnChallengeGrade(0);
  UIPopupWindow* window = UIPopupWindow::Get();
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(window->Request()->Contents.size(), 1u);
  EXPECT_EQ(std::dynamic_pointer_cast<ContextPopupText>(window->Request()->Contents[0])->Text, "Take up Bronze?");
  ASSERT_EQ(window->Buttons().size(), 2u);
  // The second of the two buttons is the one that confirms; pressing it sends the challenge.
  window->Buttons()[1].Get()->_button->onClick.Invoke();
  EXPECT_TRUE(board.IsSendSubTabAction());
  const auto actions = faces.connector.SentOf<KVNF::cs_quest_subtab_action_req>();
  ASSERT_EQ(actions.size(), 1u);
  // The grade at index 0 is sent as key 1, the server's key for it, and not as its place in the
  // list.
  EXPECT_EQ(actions[0]->key(), 1);
  EXPECT_EQ(actions[0]->action(), UIQuestBoardPanelPrivateQuest::kActionChallenge);
  // An answer naming a grade not listed leaves the grades as they were.
  KVNF::sc_quest_subtab_action_res res;
  res.set_action(1);
  KVNF::QuestSubTab* unknown = res.add_update_list();
  unknown->set_key(99);
  unknown->add_quests("r2");
  manager.On_sc_quest_subtab_action_res(AGENTTYPE::FIELD, 1, res);
  EXPECT_EQ(board.Grades().size(), 2u);
  EXPECT_EQ(board.Grades()[0].quests(0), "r1");
  // While the challenge is awaited a push does not rebuild; its answer does.
  KVNF::sc_quest_update_push push;
  push.add_open_quest("r2");
  manager.On_sc_quest_update_push(AGENTTYPE::FIELD, 0, push);
  EXPECT_EQ(RowIds(board.Rows()), (Ids{"r1"}));
  // Still points into res, so changing the key turns the same message into an answer for the first
  // grade. That grade's quests change from r1 to r2, and r2 shows at once because its reward is
  // already known.
  unknown->set_key(1);
  manager.On_sc_quest_subtab_action_res(AGENTTYPE::FIELD, 1, res);
  EXPECT_FALSE(board.IsSendSubTabAction());
  EXPECT_EQ(RowIds(board.Rows()), (Ids{"r2"}));
}

}  // namespace
