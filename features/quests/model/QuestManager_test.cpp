/*
 * Feeds hand-built server records to a QuestManager through SetData and checks what it stores,
 * lists and signals afterwards. The fixture puts fake faces and JSON row tables in place before
 * the manager exists, so its HUD calls and sent packets can be counted. Each test logs in first,
 * then reads back the tab lists, the level and NPC queries, the selection, the play times or the
 * notice lights. Several tests log in more than once on one manager and rely on the new list
 * replacing the old one.
 */
#include "features/quests/model/QuestManager.h"

#include <gtest/gtest.h>

#include "core/MirelPlayer.h"
#include "features/quests/testing/QuestRowTables.h"
#include "features/quests/testing/QuestsTestFaces.h"

namespace {

// The two main quests share start NPC 30001 but need level 1 and level 5, so a level 3 player
// splits them. Their cancel_allow values, 0 and 1, separate the failed quest that counts as
// waiting from the one that does not.
constexpr const char* kQuestManagerTestQuests = R"([
  {"quest_id": "main_1", "quest_tab": "main", "occur_nid": 30001, "finish_nid": 30002, "quest_reqlv": 1, "cancel_allow": 0, "quest_field": "f1"},
  {"quest_id": "main_2", "quest_tab": "main", "occur_nid": 30001, "quest_reqlv": 5, "quest_showlv": 3, "cancel_allow": 1, "quest_field": "f1"},
  {"quest_id": "sub_1", "quest_tab": "sub", "occur_nid": 30003, "finish_nid": 30003, "quest_field": "f2"},
  {"quest_id": "sub_dungeon_1", "quest_tab": "sub"},
  {"quest_id": "guild_1", "quest_tab": "g_daily_m"},
  {"quest_id": "check_1", "quest_tab": "check_board"},
  {"quest_id": "repeat_1", "quest_tab": "repeat"},
  {"quest_id": "daily_1", "quest_tab": "daily_m", "subtab": 4}])";
// daily_1 has two mission rows of different types, so the play-time test can tell the type 17
// mission from the type 4 one.
constexpr const char* kQuestManagerTestMissions = R"([
  {"quest_id": "main_1", "type": 4, "count": 3},
  {"quest_id": "daily_1", "type": 17, "count": 60},
  {"quest_id": "daily_1", "type": 4, "count": 2}])";

// Missions are added one per progress value, so the default empty list yields a record without any
// mission entry.
KVNF::Quest QuestManagerTestRecord(const std::string& id, int status, std::vector<int> progress = {}) {
  KVNF::Quest q;
  q.set_id(id);
  q.set_status(status);
  for (int p : progress) q.add_missions()->set_progress(p);
  return q;
}

// Reduces states to their ids; comparing the resulting vectors checks the order of a list as well
// as its content.
std::vector<std::string> Ids(const std::vector<QuestState*>& states) {
  std::vector<std::string> ids;
  for (const QuestState* s : states) ids.push_back(s->quest_id());
  return ids;
}

class QuestStore : public ::testing::Test {
 protected:
  // Takes the records by value so they can be moved into the message. The message is a local, so
  // whatever a test reads after this call must have been kept by the manager itself.
  void Login(std::vector<KVNF::Quest> quests) {
    KVNF::LoginResult_PCControl_Quests list;
    for (KVNF::Quest& q : quests) *list.add_quests() = std::move(q);
    manager.SetData(list);
  }

  // Declaration order matters: members are built top to bottom and destroyed in reverse, so the
  // faces and rows exist before the manager and outlive it.
  QuestsTestFaces faces;
  QuestRowTables rows{{.quests = kQuestManagerTestQuests, .missions = kQuestManagerTestMissions}};
  QuestManager manager;
};

// Ten records go in and six are stored: the second main_1, we_event_1, unknown and main_2 with
// status 9 (the highest known status is 6) are dropped.
TEST_F(QuestStore, LoginListFillsTheTabListsAndDropsWhatItCannotStore) {
  int updates = 0;
  manager.onUpdateQuests.Add([&] { ++updates; });
  Login({QuestManagerTestRecord("main_1", QuestStat::ACTIVE), QuestManagerTestRecord("main_1", QuestStat::ACCEPTED), QuestManagerTestRecord("we_event_1", 0),
         QuestManagerTestRecord("unknown", 0), QuestManagerTestRecord("sub_1", QuestStat::ACTIVE), QuestManagerTestRecord("sub_dungeon_1", 0), QuestManagerTestRecord("guild_1", 0),
         QuestManagerTestRecord("check_1", 0), QuestManagerTestRecord("main_2", 9), QuestManagerTestRecord("repeat_1", QuestStat::ACTIVE)});
  EXPECT_EQ(Ids(manager.GetAllQuest()), (std::vector<std::string>{"main_1", "sub_1", "sub_dungeon_1", "guild_1",
                                                                  "check_1", "repeat_1"}));
  EXPECT_EQ(manager.GetQuest("main_1")->status(), QuestStat::ACTIVE);  // the first record of an id
  EXPECT_EQ(Ids(manager.GetMainQuests()), std::vector<std::string>{"main_1"});
  EXPECT_EQ(Ids(manager.GetSubQuests()), std::vector<std::string>{"sub_1"});
  EXPECT_EQ(Ids(manager.GetDungeonSubQuests()), std::vector<std::string>{"sub_dungeon_1"});
  EXPECT_NE(manager.GetQuest("guild_1"), nullptr);  // in the id map, in no tab list
  EXPECT_NE(manager.GetQuest("check_1"), nullptr);
  EXPECT_EQ(manager.GetQuest("main_2"), nullptr);  // an unknown status is refused
  EXPECT_EQ(manager.GetQuestsByQuestTab("g_daily_m"), nullptr);
  EXPECT_TRUE(manager.GetQuest("repeat_1")->newQuest);
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(faces.hud.Count("RefreshQuestAndPartyQuest"), 0);  // a listener was there
  // This login still has the listener and the next one does not, so a count of exactly 1
  // afterwards shows that the HUD refresh happens only when nobody listens.
  Login({});
  manager.onUpdateQuests.Clear();
  Login({});
  EXPECT_EQ(faces.hud.Count("RefreshQuestAndPartyQuest"), 1);
  // The rewards of every stored quest are asked for once a player exists.
  EXPECT_TRUE(faces.connector.SentOf<KVNF::cs_reward_info_req>().empty());
}

TEST_F(QuestStore, QueriesByLevelAndNpc) {
  Login({QuestManagerTestRecord("main_1", QuestStat::FAILED), QuestManagerTestRecord("main_2", QuestStat::ACTIVE),
         QuestManagerTestRecord("sub_1", QuestStat::COMPLETABLE)});
  EXPECT_FALSE(manager.GetAcceptableQuests().has_value());  // no control actor
  EXPECT_FALSE(manager.GetDisallowQuests().has_value());
  // Level 3 meets main_1's requirement of 1 but not main_2's 5. main_2 still shows up as
  // disallowed, its quest_showlv being 3. sub_1 is completable and belongs in neither list.
  faces.SpawnPlayer(3);
  EXPECT_EQ(Ids(*manager.GetAcceptableQuests()), std::vector<std::string>{"main_1"});
  EXPECT_EQ(Ids(*manager.GetDisallowQuests()), std::vector<std::string>{"main_2"});
  EXPECT_EQ(Ids(manager.GetQuestsByNpcID(30001)), (std::vector<std::string>{"main_1", "main_2"}));
  EXPECT_EQ(Ids(manager.GetQuestsByNpcID(30003)), std::vector<std::string>{"sub_1"});
  EXPECT_TRUE(manager.IsQuestStartNPC(30001));
  EXPECT_FALSE(manager.IsQuestCompleteNPC(30002));  // main_1 is not completable
  EXPECT_TRUE(manager.IsQuestCompleteNPC(30003));
  EXPECT_EQ(manager.GetQuestFields(), (std::vector<std::string>{"f1", "f2"}));
  // A failed main quest that may not be given up is new.
  EXPECT_TRUE(manager.GetQuest("main_1")->newQuest);
}

TEST_F(QuestStore, EngagedQuestsAreNotListedUnderTheirStartNpc) {
  // main_1 finishes at 30002, so NPC 30001 could list it only as its start NPC. The streamed
  // status tells which pass failed.
  for (int status : {QuestStat::ACCEPTED, QuestStat::COMPLETED, QuestStat::LOCKED}) {
    Login({QuestManagerTestRecord("main_1", status)});
    EXPECT_TRUE(manager.GetQuestsByNpcID(30001).empty()) << status;
  }
}

TEST_F(QuestStore, SelectionIsRefreshedOnlyWhenEmpty) {
  // sub_1 comes first in the login list, so picking main_1 cannot be a result of the record order.
  Login({QuestManagerTestRecord("sub_1", QuestStat::ACCEPTED), QuestManagerTestRecord("main_1", QuestStat::ACCEPTED)});
  manager.RefreshSelectedQuestId(QuestStat::ACCEPTED);
  EXPECT_EQ(manager.SelectedQuestId(), "main_1");  // the main list is searched first
  manager.SetSelectedQuestId("sub_1");
  manager.RefreshSelectedQuestId(QuestStat::ACCEPTED);
  EXPECT_EQ(manager.SelectedQuestId(), "sub_1");
  Login({});
  EXPECT_EQ(manager.SelectedQuestId(), "sub_1");  // survives the channel entry
}

TEST_F(QuestStore, DailyQuestsKeepTheirPlayTimes) {
  // Progress 40 belongs to the type 17 mission and is kept as its time; the progress 1 of the type
  // 4 mission gives a 0 entry, so the list still has one entry per mission row.
  Login({QuestManagerTestRecord("daily_1", QuestStat::ACCEPTED, {40, 1})});
  const QuestState* daily = manager.GetQuest("daily_1");
  ASSERT_TRUE(daily->missionTimes.has_value());
  EXPECT_EQ(*daily->missionTimes, (std::vector<double>{40, 0}));
  EXPECT_EQ(manager.DayQuestSubTabs(), std::vector<int>{4});
  EXPECT_EQ(manager.ActiveDayQuestSubTabId(), 4);
}

}  // namespace

namespace {

// main_2 is failed in every case but may be given up, so it must not light the main tab. The
// merely offered sub_1 must not light the sub tab either.
TEST_F(QuestStore, LoginLightsTheTabsWithSomethingWaiting) {
  struct Case {
    const char* name;
    int mainStatus;
    std::int64_t medals;
    bool main, repeat;
  };
  // The medal count is static and outlives this test, so it is put back at the end. EXPECT checks
  // carry on after a failure, so the restoring line is still reached.
  const std::int64_t keptMedals = MirelPlayer::QuestMedal;
  for (const Case& c : {Case{"a failed quest that may not be given up", QuestStat::FAILED, 0, true, false},
                        Case{"nothing waits", QuestStat::ACCEPTED, 0, false, false},
                        Case{"a medal for the repeat board", QuestStat::ACCEPTED, 2, false, true}}) {
    // Set before the login, because the notice states are read straight after it.
    MirelPlayer::QuestMedal = c.medals;
    Login({QuestManagerTestRecord("main_1", c.mainStatus), QuestManagerTestRecord("main_2", QuestStat::FAILED),
           QuestManagerTestRecord("sub_1", QuestStat::ACTIVE)});
    EXPECT_EQ(faces.hud.noticeStates[faces.hud.GetQuestNoticeKey("main")], c.main) << c.name;
    EXPECT_FALSE(faces.hud.noticeStates[faces.hud.GetQuestNoticeKey("sub")]) << c.name;
    EXPECT_EQ(faces.hud.noticeStates[faces.hud.GetQuestNoticeKey("repeat")], c.repeat) << c.name;
  }
  MirelPlayer::QuestMedal = keptMedals;
}

}  // namespace
