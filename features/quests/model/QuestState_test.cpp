/*
 * Checks a QuestState against a fake platform that records attribution writes and analytics calls.
 * Each test gives the state an id, moves it by Setstatus or by a server record, and reads back the
 * writes, tabs and missions. One quest row is loaded, so values taken from the row can be told
 * from those a record brings.
 */
#include "features/quests/model/QuestState.h"

#include <gtest/gtest.h>

#include "features/quests/testing/QuestRowTables.h"
#include "features/quests/testing/QuestsTestFaces.h"
#include "net/connector/records/shared_content.pb.h"

namespace {

// An empty progress list leaves the missions out, which is the case where the state must keep its
// stored ones.
KVNF::Quest Record(int status, std::vector<int> progress = {}) {
  KVNF::Quest q;
  q.set_id("main_1");
  q.set_status(status);
  for (int p : progress) q.add_missions()->set_progress(p);
  return q;
}

class QuestStateTest : public ::testing::Test {
 protected:
  // The attribution writes since the last call, as "type:key".
  std::vector<std::string> Writes() {
    // Reading also empties the record, so a bare call with its result dropped discards the writes
    // made while setting up.
    std::vector<std::string> out;
    for (const auto& [type, key] : faces.platform.keyWrites) out.push_back(std::to_string(type) + ":" + key);
    faces.platform.keyWrites.clear();
    return out;
  }

  QuestsTestFaces faces;
  QuestRowTables rows{{.quests = R"([{"quest_id": "main_1", "quest_tab": "main", "subtab": 3}])"}};
  QuestState state;
};

TEST_F(QuestStateTest, StatusMovesWriteTheirAttributionEvents) {
  struct Case {
    int from;
    int to;
    std::vector<std::string> writes;
  };
  // 6 is the accepted event and 7 the completable one. ACTIVE to COMPLETABLE skips ACCEPTED and so
  // writes both, while a fresh DEACTIVE state writes only 7.
  const std::vector<Case> cases = {
      {QuestStat::DEACTIVE, QuestStat::COMPLETABLE, {"7:main_1"}},
      {QuestStat::ACTIVE, QuestStat::COMPLETABLE, {"6:main_1", "7:main_1"}},
      {QuestStat::ACCEPTED, QuestStat::COMPLETABLE, {"7:main_1"}},
      {QuestStat::COMPLETABLE, QuestStat::COMPLETABLE, {"6:main_1"}},
      {QuestStat::ACCEPTED, QuestStat::ACCEPTED, {}},
      {QuestStat::ACTIVE, QuestStat::CANCELLED, {}},
      {QuestStat::COMPLETABLE, QuestStat::COMPLETED, {"8:main_1"}},
  };
  // Drops earlier calls, so the count of completion events at the end covers this loop alone.
  faces.platform.calls.clear();
  state.Setquest_id("main_1");
  for (const Case& c : cases) {
    state.Clear();
    state.Setquest_id("main_1");
    // Clear already leaves the state DEACTIVE, so that start needs no move.
    if (c.from != QuestStat::DEACTIVE) state.Setstatus(c.from);
    Writes();
    state.Setstatus(c.to);
    EXPECT_EQ(Writes(), c.writes) << c.from << " -> " << c.to;
    EXPECT_EQ(state.status(), c.to);
  }
  // The main quest's completion is also an analytics event.
  EXPECT_EQ(faces.platform.Count("LogEvent(quest_complete,quest_id,main_1)"), 1);
}

TEST_F(QuestStateTest, PacketKeepsTabsAndMissionsItIsNotGiven) {
  state.Setquest_id("main_1");
  EXPECT_EQ(state.quest_tab(), "main");  // the row's tab
  EXPECT_EQ(state.subtab(), 3);
  state.SetQuestPacket(Record(QuestStat::ACCEPTED, {1, 2}), "board", 7);
  EXPECT_EQ(state.quest_tab(), "board");  // the given tab wins over the row's
  // The empty tab and the -1 mean not given, so "board" and 7 must survive.
  state.SetQuestPacket(Record(QuestStat::ACCEPTED), "", -1);
  EXPECT_EQ(state.quest_tab(), "board");
  EXPECT_EQ(state.subtab(), 7);
  // No mission list (on the wire also an empty one) keeps the stored missions.
  ASSERT_EQ(state.missions.size(), 2u);
  EXPECT_EQ(state.missions[1].progress, 2);
  state.SetQuestPacket(Record(QuestStat::ACCEPTED, {4}), "", -1);
  ASSERT_EQ(state.missions.size(), 1u);
  EXPECT_EQ(state.missions[0].progress, 4);
}

TEST_F(QuestStateTest, ClearResetsWithoutEventsAndKeepsTheMissions) {
  state.Setquest_id("main_1");
  EXPECT_NE(state.quest_id_hash(), 0);
  state.SetQuestPacket(Record(QuestStat::ACCEPTED, {1}), "", -1);
  Writes();
  state.Clear();
  // Clear sets the status field directly instead of going through Setstatus, which is why no event
  // is written.
  EXPECT_TRUE(Writes().empty());
  EXPECT_EQ(state.status(), QuestStat::DEACTIVE);
  EXPECT_EQ(state.quest_id(), "");
  EXPECT_EQ(state.quest_id_hash(), 0);
  EXPECT_EQ(state.subtab(), -1);
  EXPECT_EQ(state.missions.size(), 1u);
}

}  // namespace
