/*
 * Exercises the quest marker cache without a server: the fixture supplies quest rows, quest states
 * and a recording connector, and the tests pass ready-made answers straight to the manager's
 * answer handler. They change the accepted quest ids, a quest's status or the current area, then
 * check which ids were asked for, which numbers were handed out and which widget conditions match.
 * The steps of a test build on the state left by the ones before, so their order matters.
 */
#include "features/worldmap/navigation/MirelQuestIconManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/rows/GameQuestData.h"
#include "engine/core/ScopedLogLevel.h"
#include "engine/testing/EngineTest.h"
#include "features/worldmap/map/CurrentAreaParamData.h"
#include "net/connector/records/quest.pb.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingQuests.h"
#include "tools/tablebuilder/FixtureTables.h"

namespace {

using Condition = MirelQuestIconManager::IconCondition;
using Type = MirelQuestIconManager::ShowCoditionType;

class MirelQuestIconManagerTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The tab "daily" of d1 is outside the tabs the manager asks for, which gives the order test a
    // quest that must be left out.
    tables.Add("GameQuestData", R"([{"quest_id": "q1", "quest_tab": "sub"}, {"quest_id": "q2", "quest_tab": "main"},
                                    {"quest_id": "q3", "quest_tab": "sub"}, {"quest_id": "d1", "quest_tab": "daily"}])")
        .Open({}, true);
    // The area data outlives a single test, so it is reset before and after; otherwise tower 101
    // set by one test would still be the shown tower in the next.
    CurrentAreaParamData::Current().Reset();
    // Status 2 is also the status Answer() writes into its position records, so GetCurrentData()
    // finds a record until a test changes the status.
    for (const char* id : {"q1", "q2", "q3"}) quests.questStates[id] = {2, {}};
  }
  void TearDown() override {
    manager.Clear();
    CurrentAreaParamData::Current().Reset();
    EngineTest::TearDown();
  }
  // An answer for the quests, each on tower 101 floor 3 in its field, with
  // the given points in one unit.
  static KVNF::sc_quest_worldmap_info_res Answer(const std::vector<std::string>& ids, int points) {
    KVNF::sc_quest_worldmap_info_res res;
    for (const std::string& id : ids) {
      KVNF::Quest_Worldmap_Info* info = res.add_infos();
      info->set_quest_id(id);
      KVNF::Quest_Worldmap_position* p = info->add_info();
      p->set_tower_key(101);
      p->set_floor(3);
      p->set_quest_status(2);
      KVNF::Quest_Worldmap_position_unit* u = p->add_unit();
      u->set_cuid("cap1");
      u->set_stage_type(0);
      u->mutable_cpos()->set_x(10);
      // Points lie along x at 0, 1, 2 and so on. With points 0 the unit keeps its piece position
      // at x 10 but has no target point.
      for (int i = 0; i < points; ++i) u->add_pos()->set_x(static_cast<float>(i));
    }
    return res;
  }
  const QuestInfoData* Entry(const std::string& id) const {
    for (const QuestInfoData& e : manager.Entries())
      if (e.quest_id == id) return &e;
    return nullptr;
  }

  engine::ScopedLogLevel quiet{engine::LogLevel::Fatal};
  tablebuilder::FixtureTables tables;
  // Each recorder is declared before the face that holds its address. Members are destroyed in
  // reverse order, so the manager goes first and the recorders outlive their faces.
  RecordingConnector connector;
  ScopedFace<ConnectorFace> connectorFace{&connector};
  RecordingQuests quests;
  ScopedFace<QuestsFace> questsFace{&quests};
  MirelQuestIconManager manager;
};

TEST_F(MirelQuestIconManagerTest, QuestsAreAskedForOnceInTabOrderAndNumberedInAnswerOrder) {
  quests.acceptedQuestIds = {"q1", "d1", "q2"};
  manager.Start();
  // q2 is on the main tab and goes ahead of q1 on the sub tab, although q1 was accepted first.
  // Both ids travel in one request.
  EXPECT_EQ(manager.RequestedIds(), (std::vector<std::string>{"q2", "q1"}));
  ASSERT_EQ(connector.SentOf<KVNF::cs_quest_worldmap_info_req>().size(), 1u);
  // The answer lists q1 before q2, the reverse of the request, so the numbers 1 and 2 show that
  // the answer's order counts.
  manager.On_sc_quest_worldmap_info_res(AGENTTYPE::FIELD, 0, Answer({"q1", "q2"}, 2));
  EXPECT_EQ(Entry("q1")->quest_number, 1);
  EXPECT_EQ(Entry("q2")->quest_number, 2);
  // Nothing new: nothing is asked again.
  manager.Refresh();
  EXPECT_TRUE(manager.RequestedIds().empty());
  EXPECT_EQ(connector.SentOf<KVNF::cs_quest_worldmap_info_req>().size(), 1u);
  // q1 leaves the list: its number goes back and the next quest gets it.
  quests.acceptedQuestIds = {"q2", "q3"};
  manager.Refresh();
  EXPECT_EQ(Entry("q1")->quest_number, -1);
  manager.On_sc_quest_worldmap_info_res(AGENTTYPE::FIELD, 0, Answer({"q3"}, 1));
  EXPECT_EQ(Entry("q3")->quest_number, 1);
}

TEST_F(MirelQuestIconManagerTest, AUnitWithoutPointsGetsOneMarkerAtItsPiece) {
  quests.acceptedQuestIds = {"q1"};
  manager.Start();
  manager.On_sc_quest_worldmap_info_res(AGENTTYPE::FIELD, 0, Answer({"q1"}, 0));
  const QuestPositionUnitData& unit = Entry("q1")->lstPositionData[0].lstPositionUnitData[0];
  ASSERT_EQ(unit.pos.size(), 1u);
  EXPECT_EQ(unit.guid, (std::vector<std::string>{"q1_0_0_0"}));
  EXPECT_FLOAT_EQ(unit.cpos.x, 10.0f);
  // A failed answer changes nothing.
  KVNF::sc_quest_worldmap_info_res failed = Answer({"q1"}, 3);
  // The failed answer carries three points, so the count checked below would be 3 instead of 1 if
  // it were applied.
  failed.set_result(1);
  manager.On_sc_quest_worldmap_info_res(AGENTTYPE::FIELD, 0, failed);
  EXPECT_EQ(Entry("q1")->lstPositionData[0].lstPositionUnitData[0].pos.size(), 1u);
}

TEST_F(MirelQuestIconManagerTest, WidgetsShowTheQuestsTheirConditionNames) {
  quests.acceptedQuestIds = {"q1"};
  manager.Start();
  manager.On_sc_quest_worldmap_info_res(AGENTTYPE::FIELD, 0, Answer({"q1"}, 1));
  Condition onFloor{Type::FIELD_AND_FLOOR, 0, 3, {}};
  EXPECT_EQ(manager.GetQuestIconState(onFloor), nullptr) << "the map shows another tower";
  CurrentAreaParamData::Current().towerKey = 101;
  EXPECT_NE(manager.GetQuestIconState(onFloor), nullptr);
  EXPECT_EQ(manager.GetQuestIconState({Type::TOWER_AND_FLOOR, 0, 3, {}}), nullptr);
  // The record is on floor 3 and the condition says floor 0, so this match rests on tower 101 and
  // not on the floor.
  EXPECT_NE(manager.GetQuestIconState({Type::FIELD_OR_TOWER, 101, 0, {}}), nullptr);
  EXPECT_EQ(manager.GetQuestIconState({Type::OTHER_TOWER_KEY, 0, 0, {}}), nullptr);
  EXPECT_EQ(manager.GetQuestIconStateByCUID("cap1").size(), 1u);
  // A status without a position record matches only by its id.
  quests.questStates["q1"].status = 3;
  EXPECT_EQ(manager.GetQuestIconState(onFloor), nullptr);
  EXPECT_NE(manager.GetQuestIconState({Type::QUESTID, 0, 0, {"q1"}}), nullptr);
}

}  // namespace
