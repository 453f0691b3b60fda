/*
 * Runs a UIQuestInfoPanelTabMain on its own against a real QuestManager, table rows given as JSON
 * and recording faces, with no panel around it. Quest states go in through the manager's SetData
 * and server answers through its On_sc handlers; the tests then read back floors, rows, selection
 * and top messages. The order of calls matters: main and sub rows appear after the tab is shown,
 * its sub-tab answer has arrived and the reward listener has run, while board rows need no sub-tab
 * answer. Floors come first, a selected floor gives the quest rows, and a pressed quest may add a
 * detail row below itself.
 */
#include "features/quests/journal/UIQuestInfoPanelTabMain.h"

#include <gtest/gtest.h>

#include "features/quests/model/QuestManager.h"
#include "features/quests/testing/QuestRowTables.h"
#include "features/quests/testing/QuestsTestFaces.h"
#include "net/connector/records/login.pb.h"

namespace {

// The order of these rows is part of the tests. "floor_a" is split over sub-tabs 3 and 1 of tower
// 20, so the two must merge into one floor, and tower 20 is listed before tower 10 so that the
// sort has work to do. The prologue stands second here, yet is expected on top. "floor_empty" has
// one quest, b5, which no test gives a state.
constexpr const char* kUIQuestInfoPanelTabMainTestFields = R"([
  {"quest_Tab": "main", "quest_subTab": 3, "quest_subTabTitle": "floor_a", "quest_tower": 20},
  {"quest_Tab": "main", "quest_subTab": 999, "quest_subTabTitle": "prologue", "quest_tower": 0},
  {"quest_Tab": "main", "quest_subTab": 1, "quest_subTabTitle": "floor_a", "quest_tower": 20},
  {"quest_Tab": "main", "quest_subTab": 2, "quest_subTabTitle": "floor_b", "quest_tower": 10},
  {"quest_Tab": "sub", "quest_subTab": 5, "quest_subTabTitle": "floor_s", "quest_tower": 0},
  {"quest_Tab": "board", "quest_subTab": 7, "quest_subTabTitle": "floor_board", "quest_tower": 0},
  {"quest_Tab": "board", "quest_subTab": 8, "quest_subTabTitle": "floor_empty", "quest_tower": 0}])";

// Floor "floor_a" gathers m2, m_keep, m3 and m4: m3 depends on m1, and m4 shows from level 30
// while the tests spawn a player of level 10. The x_ quests use sub-tab 50, which has no field
// row, so they sit on no floor and can be pressed only through a row made by hand.
constexpr const char* kUIQuestInfoPanelTabMainTestQuests = R"([
  {"quest_id": "m1", "quest_tab": "main", "subtab": 2, "Quest_Tower": 10, "Quest_onoff": 1, "quest_title": "t_m1"},
  {"quest_id": "m2", "quest_tab": "main", "subtab": 3, "Quest_Tower": 20, "Quest_onoff": 1},
  {"quest_id": "m_keep", "quest_tab": "main", "subtab": 3, "Quest_Tower": 20, "Quest_onoff": 1, "quest_type": "keep"},
  {"quest_id": "m3", "quest_tab": "main", "subtab": 1, "Quest_Tower": 20, "Quest_onoff": 1, "prequest_id": "m1"},
  {"quest_id": "m4", "quest_tab": "main", "subtab": 1, "Quest_Tower": 20, "Quest_onoff": 1, "quest_showlv": 30},
  {"quest_id": "s1", "quest_tab": "sub", "subtab": 5, "Quest_onoff": 1},
  {"quest_id": "s2", "quest_tab": "sub", "subtab": 5, "Quest_onoff": 1},
  {"quest_id": "s3", "quest_tab": "sub", "subtab": 5, "Quest_onoff": 1},
  {"quest_id": "b1", "quest_tab": "board", "subtab": 7},
  {"quest_id": "b2", "quest_tab": "board", "subtab": 7},
  {"quest_id": "b3", "quest_tab": "board", "subtab": 7},
  {"quest_id": "b4", "quest_tab": "board", "subtab": 7},
  {"quest_id": "b5", "quest_tab": "board", "subtab": 8},
  {"quest_id": "x_free", "quest_tab": "main", "subtab": 50},
  {"quest_id": "x_floor", "quest_tab": "main", "subtab": 50, "Quest_Tower": 10, "Quest_ReqFL": 4},
  {"quest_id": "x_guild", "quest_tab": "main", "subtab": 50, "Quest_ShowGLv": 3}])";

// Only m1 and b3 have a mission, so they are the quests whose press is expected to add a detail
// row. Pressing m2 selects it without one.
constexpr const char* kUIQuestInfoPanelTabMainTestMissions = R"([
  {"quest_id": "m1", "type": 4, "count": 3},
  {"quest_id": "b3", "type": 4, "count": 2}])";

KVNF::Quest Record(const std::string& id, int status) {
  KVNF::Quest q;
  q.set_id(id);
  q.set_status(status);
  return q;
}

// Turns a header into "header <tower>" and a floor into its title, so one vector comparison checks
// the order of floors and the place of the headers together.
std::vector<std::string> Titles(const std::vector<FloorInfo>& floors) {
  std::vector<std::string> titles;
  for (const FloorInfo& f : floors) {
    titles.push_back(UIQuestInfoPanelTabMain::IsHeader(f) ? "header " + std::to_string(f.TowerKey()) : f.SubTabTitle());
  }
  return titles;
}

// Quest rows as their ids, detail rows as "+".
std::vector<std::string> Ids(const std::vector<RowData>& rows) {
  std::vector<std::string> ids;
  for (const RowData& r : rows) ids.push_back(r._type == RowData::Kind::Detail ? "+" : r.quest_id);
  return ids;
}

// Wires a tab to a manager and records what the tab asks for and how often it refreshes. Nothing
// answers a reward request here, so a test that wants rows calls the reward listener itself.
class JournalTab : public ::testing::Test {
 protected:
  JournalTab() {
    tab.sendRewardReq = [this](const std::vector<std::string>& ids) { rewardRequests.push_back(ids); };
    tab.ListsRefreshed.Add([this] { ++refreshes; });
  }

  // Replaces the manager's quest states as a whole: a second call with an empty list is how a test
  // makes a quest's state go away.
  void Login(std::vector<KVNF::Quest> quests) {
    KVNF::LoginResult_PCControl_Quests list;
    for (KVNF::Quest& q : quests) *list.add_quests() = std::move(q);
    manager.SetData(list);
  }
  // Feeds the answer through the manager, as the network would, so the tab hears it by its own
  // subscription. The open ids all land in one sub-tab entry; with none, the answer carries no
  // sub-tab entry at all.
  void AnswerSubTabs(const std::string& questTab, std::vector<std::string> completed = {},
                     std::vector<std::string> open = {}) {
    KVNF::sc_quest_subtab_list_res res;
    res.set_tab(questTab);
    for (const std::string& id : completed) res.add_completed_list(id);
    if (!open.empty()) {
      KVNF::QuestSubTab* subTab = res.add_subtab_list();
      for (const std::string& id : open) subTab->add_quests(id);
    }
    manager.On_sc_quest_subtab_list_res(AGENTTYPE::FIELD, 0, res);
  }
  // Shows the tab and lets the reward request through.
  void ShowAndAnswer(const std::string& questTab, std::vector<std::string> completed = {}) {
    tab.Show(questTab);
    // Only these two tabs get a sub-tab answer; for the board, the listener call below is enough
    // to bring the rows.
    if (questTab == "main" || questTab == "sub") AnswerSubTabs(questTab, std::move(completed));
    tab.EventQuestRewardInfoListener();
  }

  // Declaration order matters: members are built from top to bottom and destroyed in reverse, so
  // the faces, the rows and the manager stand before the tab that refers to the manager, and
  // outlive it.
  QuestsTestFaces faces;
  QuestRowTables rows{{.quests = kUIQuestInfoPanelTabMainTestQuests, .missions = kUIQuestInfoPanelTabMainTestMissions, .fields = kUIQuestInfoPanelTabMainTestFields}};
  QuestManager manager;
  UIQuestInfoPanelTabMain tab{manager};
  std::vector<std::vector<std::string>> rewardRequests;
  int refreshes = 0;
};

TEST_F(JournalTab, FloorsGroupByTowerAndTitleUnderHeadersWithThePrologueOnTop) {
  tab.SetFloorListByTabID("main");
  EXPECT_EQ(Titles(tab.ShownFloors()),
            (std::vector<std::string>{"prologue", "header 10", "floor_b", "header 20", "floor_a"}));
  // The merged floor keeps its sub-tabs in field row order, 3 before 1, not in numeric order.
  EXPECT_EQ(tab.ShownFloors()[4].SubTabList(), (std::vector<int>{3, 1}));  // sorted by its first sub-tab

  // Index 3 counts headers too: prologue 0, header 10 at 1, floor_b 2, header 20 at 3. The header
  // stays when its tower closes, so the same index opens it again below.
  tab.OnClickFloor(3);  // closes tower 20
  EXPECT_EQ(Titles(tab.ShownFloors()), (std::vector<std::string>{"prologue", "header 10", "floor_b", "header 20"}));
  EXPECT_FALSE(tab.TowerTab(20)->IsOpenTab);
  tab.OnClickFloor(3);
  EXPECT_EQ(Titles(tab.ShownFloors()),
            (std::vector<std::string>{"prologue", "header 10", "floor_b", "header 20", "floor_a"}));
}

TEST_F(JournalTab, FloorSortOrdersTowersThenFirstSubTab) {
  // The expected value is -9999. It fits a tower step of 10000 and a sub-tab step of 1: tower 10
  // before 20 gives -10000, sub-tab 5 after 1 gives +1. The next line mirrors it with 10000 - 1,
  // so the tower outweighs the sub-tab.
  EXPECT_EQ(UIQuestInfoPanelTabMain::FloorSort(FloorInfo(10, "a", {5}), FloorInfo(20, "b", {1})), -10001 + 2);
  EXPECT_EQ(UIQuestInfoPanelTabMain::FloorSort(FloorInfo(20, "a", {5}), FloorInfo(10, "b", {9})), 9999);
  // Same tower and same first sub-tab tie although the titles differ, so a title does not decide
  // the order.
  EXPECT_EQ(UIQuestInfoPanelTabMain::FloorSort(FloorInfo(10, "a", {1}), FloorInfo(10, "b", {1})), 0);
}

TEST_F(JournalTab, FirstFloorIsTheLastWithAnEngagedQuestElseTheFirstFloor) {
  tab.SetFloorListByTabID("main");
  // No quest has a state yet, so the answer falls back to index 0, the prologue.
  EXPECT_EQ(tab.FindActiveQuestFloorIndex("main"), 0);
  Login({Record("m1", QuestStat::ACCEPTED), Record("m2", QuestStat::COMPLETED)});
  // Two floors qualify, floor_b at 2 through m1 and floor_a at 4 through m2; the last one wins.
  EXPECT_EQ(tab.FindActiveQuestFloorIndex("main"), 4);  // a completed quest counts for the floor
  // ... but not for the in-progress tag
  EXPECT_FALSE(tab.SearchActiveQuestInSubtab(20, "main", {3, 1}));
  EXPECT_TRUE(tab.SearchActiveQuestInSubtab(10, "main", {2}));
  EXPECT_FALSE(tab.SearchActiveQuestInSubtab(0, "board", {7}));
}

TEST_F(JournalTab, MainRowsWaitForTheSubTabAnswerAndTheRewardsThenKeepTableOrder) {
  Login({Record("m2", QuestStat::ACCEPTED)});
  tab.Show("main");
  // Showing the tab sends one request and leaves the rows empty until both answers are in.
  EXPECT_EQ(faces.connector.SentOf<KVNF::cs_quest_subtab_list_req>().size(), 1u);
  EXPECT_TRUE(tab.Rows().empty());
  AnswerSubTabs("sub");  // another tab's answer changes nothing
  EXPECT_TRUE(tab.Rows().empty());
  // With the right tab's answer the tab picks floor_a, index 4, because m2 is accepted there, and
  // asks for that floor's rewards. m3 is named as open although it has no state of its own.
  AnswerSubTabs("main", {}, {"m3"});
  EXPECT_EQ(tab.SelectedFloorIndex(), 4);
  ASSERT_EQ(rewardRequests.size(), 1u);
  // Quests without a state are asked about as well, in table order.
  EXPECT_EQ(rewardRequests[0], (std::vector<std::string>{"m2", "m3", "m4"}));  // the "keep" quest is left out
  // The count is only compared, not fixed, so the tab may refresh more than once for one answer.
  const int before = refreshes;
  tab.EventQuestRewardInfoListener();
  EXPECT_GT(refreshes, before);
  EXPECT_EQ(Ids(tab.Rows()), (std::vector<std::string>{"m2", "m3", "m4"}));
  EXPECT_EQ(tab.Rows()[0].status, QuestStat::ACCEPTED);
  // A status of -1 marks a row whose quest has no state.
  EXPECT_EQ(tab.Rows()[1].status, -1);
  EXPECT_EQ(tab.SubTabStatusOf(tab.Rows()[0]), QuestSubTabStatus::ACTIVE);  // has a state
  EXPECT_EQ(tab.SubTabStatusOf(tab.Rows()[1]), QuestSubTabStatus::ACTIVE);  // listed by an open sub-tab
  EXPECT_EQ(tab.SubTabStatusOf(tab.Rows()[2]), QuestSubTabStatus::LOCK);
  EXPECT_EQ(tab.ActiveQuestRowIndex(), 0);
  EXPECT_FALSE(tab.IsEmptyListShown());
}

TEST_F(JournalTab, SubRowsListCompletedQuestsFirst) {
  // The completed s3 moves to the front, and the other two keep their table order behind it.
  ShowAndAnswer("sub", {"s3"});
  EXPECT_EQ(Ids(tab.Rows()), (std::vector<std::string>{"s3", "s1", "s2"}));
  EXPECT_TRUE(tab.IsCompletedQuest("s3"));
}

TEST_F(JournalTab, PressingAQuestExpandsOneAtATimeAndALockedOneTellsWhy) {
  Login({Record("m1", QuestStat::ACCEPTED), Record("m2", QuestStat::ACTIVE)});
  faces.SpawnPlayer(10);
  // The reason texts are templates. The tests check what was put into them, so a wrong argument
  // shows up in the recorded message.
  faces.strings.texts["QuestUI_questopencon"] = "after {0}";
  faces.strings.texts["t_m1"] = "First steps";
  faces.strings.texts["QuestUI_questopenlv"] = "level {0}";
  ShowAndAnswer("main");
  tab.SelectFloor(2);  // floor_b: m1
  tab.OnClickQuestInfo(tab.Rows()[0]);
  EXPECT_EQ(Ids(tab.Rows()), (std::vector<std::string>{"m1", "+"}));
  // The detail row repeats the status of its quest and carries the mission row.
  EXPECT_EQ(tab.Rows()[1].status, QuestStat::ACCEPTED);
  ASSERT_TRUE(tab.Rows()[1]._mission);
  // Pressing the open quest again takes its detail row away.
  tab.OnClickQuestInfo(tab.Rows()[0]);
  EXPECT_EQ(Ids(tab.Rows()), std::vector<std::string>{"m1"});

  tab.SelectFloor(4);  // floor_a: m2 (no missions), m3, m4
  tab.EventQuestRewardInfoListener();
  tab.OnClickQuestInfo(tab.Rows()[0]);
  EXPECT_EQ(tab.SelectedQuestIds(), std::vector<std::string>{"m2"});
  EXPECT_EQ(Ids(tab.Rows()), (std::vector<std::string>{"m2", "m3", "m4"}));  // no detail row without missions

  tab.OnClickQuestInfo(tab.Rows()[1]);  // m3 waits for m1
  // The title of m3's prerequisite fills the text: prequest_id m1, title key t_m1, string "First
  // steps".
  EXPECT_TRUE(faces.hud.Has("OpenTopMessage(after First steps,3,5005)")) << faces.hud.calls.back();
  tab.OnClickQuestInfo(tab.Rows()[2]);  // m4 shows from level 30
  EXPECT_TRUE(faces.hud.Has("OpenTopMessage(level 30,3,5004)"));
  // A refused press leaves the earlier selection as it was.
  EXPECT_EQ(tab.SelectedQuestIds(), std::vector<std::string>{"m2"});
}

TEST_F(JournalTab, BoardRowsSortByStatusAndAnEmptyFloorSaysSo) {
  Login({Record("b1", QuestStat::FAILED), Record("b2", QuestStat::COMPLETED), Record("b3", QuestStat::ACCEPTED),
         Record("b4", QuestStat::ACTIVE)});
  ShowAndAnswer("board");
  EXPECT_EQ(Titles(tab.ShownFloors()), std::vector<std::string>{"floor_board"});  // floors come from the states
  // Rows run from the highest sort key down: b2 completed 6, b4 active 4, b3 accepted 2, b1 failed
  // 1.
  EXPECT_EQ(Ids(tab.Rows()), (std::vector<std::string>{"b2", "b4", "b3", "b1"}));
  // The accepted b3 at index 2 is the active row; b4 at index 1 has the status ACTIVE but does not
  // count.
  EXPECT_EQ(tab.ActiveQuestRowIndex(), 2);
  tab.OnClickQuestInfo(tab.Rows()[2]);
  EXPECT_EQ(Ids(tab.Rows()), (std::vector<std::string>{"b2", "b4", "b3", "+", "b1"}));
  // The detail row shares its quest's sort key, here 2, which keeps the pair together in a sorted
  // list.
  EXPECT_EQ(tab.Rows()[3].sort, UIQuestInfoPanelTabMain::GetRowDataSortByQuestStatus(QuestStat::ACCEPTED));

  // The board shows a single floor, so index 5 points at nothing; the tab then has no rows and
  // shows the empty text instead of failing.
  tab.SelectFloor(5);  // out of range
  EXPECT_TRUE(tab.Rows().empty());
  EXPECT_TRUE(tab.IsEmptyListShown());
  EXPECT_EQ(tab.EmptyListTextKey(), "QuestUI_GotoOpenQuestBoard");
  tab.Show("repeat");
  EXPECT_EQ(tab.EmptyListTextKey(), "QuestUI_GotoHideQuestBoard");
}

TEST_F(JournalTab, BoardSortKeys) {
  // Failed, accepted, completable, active and completed have keys of their own. The rest share 5,
  // including 42, which stands for a status the mapping does not know.
  const std::vector<std::pair<int, int>> cases = {{QuestStat::FAILED, 1},    {QuestStat::ACCEPTED, 2},
                                                  {QuestStat::COMPLETABLE, 3}, {QuestStat::ACTIVE, 4},
                                                  {QuestStat::LOCKED, 5},      {QuestStat::CANCELLED, 5},
                                                  {QuestStat::DEACTIVE, 5},    {42, 5},
                                                  {QuestStat::COMPLETED, 6}};
  for (const auto& [status, key] : cases) {
    EXPECT_EQ(UIQuestInfoPanelTabMain::GetRowDataSortByQuestStatus(status), key) << status;
  }
}

TEST_F(JournalTab, AGiveUpAsksForTheCompletedListsThenCollapsesAGoneQuest) {
  Login({Record("m1", QuestStat::ACCEPTED)});
  ShowAndAnswer("main");
  tab.SelectFloor(2);
  tab.OnClickQuestInfo(tab.Rows()[0]);
  tab.OnQuestGivenUp("m1");
  EXPECT_EQ(faces.connector.SentOf<KVNF::cs_quest_completed_list_req>().size(), 1u);
  // The state has to be gone before the completed list arrives, since the answer is where the tab
  // drops the selection of a quest that no longer has one.
  Login({});  // the quest's state went away
  KVNF::sc_quest_completed_list_res res;
  res.add_tab("main");
  res.add_tab("sub");
  res.add_quests("m1");
  manager.On_sc_quest_completed_list_res(AGENTTYPE::FIELD, 0, res);
  EXPECT_TRUE(tab.SelectedQuestIds().empty());
  EXPECT_TRUE(tab.IsCompletedQuest("m1"));
  tab.EventQuestRewardInfoListener();
  // m1 stays on its floor as a completed quest, now without the detail row it had while selected.
  EXPECT_EQ(Ids(tab.Rows()), std::vector<std::string>{"m1"});
}

// The reasons a main quest without a state is not open yet, past the
// prerequisite and the level: a floor the player cannot reach yet, then the
// guild level, which a player outside a guild is told to join for.
TEST_F(JournalTab, AQuestNotOpenYetNamesTheFloorOrTheGuildItWaitsFor) {
  faces.SpawnPlayer(10);
  // This text reads the second argument, {1}, while the guild text reads {0}. For x_floor that
  // argument is its Quest_ReqFL, 4.
  faces.strings.texts["QuestUI_questopenfloor"] = "floor {1}";
  faces.strings.texts["QuestUI_questopenglv"] = "guild level {0}";
  faces.strings.texts["QuestUI_questopen_noguild"] = "join a guild";
  struct Case {
    const char* quest;
    int teleportArea;
    int guildLevel;
    const char* message;  // empty: none
  };
  // x_free has no condition, so a press says nothing. x_floor speaks only while its floor cannot
  // be reached. x_guild needs guild level 3: level 2 names the level, and no guild at all gives
  // another text under the same last number.
  const Case cases[] = {
      {"x_free", ActorsFace::TELEPORT_NOT_POSSIBLE, 0, ""},
      {"x_floor", ActorsFace::TELEPORT_POSSIBLE, 0, ""},
      {"x_floor", ActorsFace::TELEPORT_NOT_POSSIBLE, 0, "OpenTopMessage(floor 4,3,5002)"},
      {"x_guild", ActorsFace::TELEPORT_NOT_POSSIBLE, 2, "OpenTopMessage(guild level 3,3,5003)"},
      {"x_guild", ActorsFace::TELEPORT_NOT_POSSIBLE, 0, "OpenTopMessage(join a guild,3,5003)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.quest) + " guild level " + std::to_string(c.guildLevel));
    // Calls left over from the case before would spoil the count of exactly one message or none.
    faces.hud.calls.clear();
    faces.actors.possibleTeleportArea = c.teleportArea;
    // A guild the player belongs to, at the level of the case (0: none).
    faces.actors.SetGuild(c.guildLevel == 0 ? 0 : 77, "", c.guildLevel, -1);
    // The id alone is enough for a press: the tab is not shown here, and these quests would have
    // no row in it.
    RowData row;
    row.quest_id = c.quest;
    tab.OnClickQuestInfo(row);
    EXPECT_EQ(faces.hud.Count("OpenTopMessage"), c.message[0] ? 1 : 0);
    if (c.message[0]) EXPECT_TRUE(faces.hud.Has(c.message)) << faces.hud.calls.back();
    EXPECT_TRUE(tab.SelectedQuestIds().empty()) << "nothing expands";
  }
}

}  // namespace
