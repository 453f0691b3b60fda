/*
 * Runs the marker manager against a real quest store and recording test faces, from the first
 * question to the server up to the widgets on the world map. Most cases share one path: Login
 * fills the store, Start sends the request, Answer calls the manager's handler directly, and later
 * pushes go through the store, whose update makes the manager refresh itself. Results are read
 * from the stored entries, from the map piece queries and from the calls the map face recorded.
 * The widget conditions are also checked alone, through a table passed to the static match
 * function.
 */
#include "features/quests/markers/MirelQuestIconManager.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "engine/testing/EngineTest.h"
#include "features/quests/model/QuestManager.h"
#include "features/quests/testing/QuestRecords.h"
#include "features/quests/testing/QuestRowTables.h"
#include "features/quests/testing/QuestsTestFaces.h"

namespace {

using Ids = std::vector<std::string>;

// The members depend on their order: the faces and row tables exist before the store, and the
// store before the marker manager that holds a reference to it. Destruction runs in reverse, so
// the manager goes first.
class QuestMarkers : public engine::testing::EngineTest {
 protected:
  void Login(const std::vector<KVNF::Quest>& quests) { manager.SetData(QuestRecords::LoginList(quests)); }
  // The ids of the latest request, in the order sent. No request and a request without ids both
  // give an empty list, so tests that care about the number of requests count them separately.
  Ids Asked() {
    const auto sent = faces.connector.SentOf<KVNF::cs_quest_worldmap_info_req>();
    if (sent.empty()) return {};
    return Ids(sent.back()->quest_id().begin(), sent.back()->quest_id().end());
  }
  // An answer placing each quest in map piece `cuid` for the status, with the points.
  void Answer(const std::vector<std::string>& ids, const std::string& cuid, int status, int points, int result = 0) {
    KVNF::sc_quest_worldmap_info_res res;
    res.set_result(result);
    for (const std::string& id : ids) {
      KVNF::Quest_Worldmap_Info* info = res.add_infos();
      info->set_quest_id(id);
      // Each quest gets one position with one unit, and the stage type stays unset, which reads as
      // 0, a field unit. Tower 1 and floor 2 are the values the later map and widget checks look
      // for.
      KVNF::Quest_Worldmap_position* position = info->add_info();
      position->set_tower_key(1);
      position->set_floor(2);
      position->set_quest_status(status);
      KVNF::Quest_Worldmap_position_unit* unit = position->add_unit();
      unit->set_cuid(cuid);
      for (int i = 0; i < points; ++i) {
        KVNF::Client_MapData_Pos* p = unit->add_pos();
        // Points start at x = 1, so with two points the second has x = 2. A point at 0 therefore
        // can't have come from this loop.
        p->set_x(static_cast<float>(i + 1));
      }
    }
    markers.On_sc_quest_worldmap_info_res(AGENTTYPE::FIELD, 0, res);
  }
  // The pointer leads into the manager's own vector, so it is looked up again after each step
  // instead of being kept across changes to the list.
  const QuestInfoData* Entry(const std::string& id) {
    for (const QuestInfoData& e : markers.QuestInfos())
      if (e.quest_id == id) return &e;
    return nullptr;
  }

  QuestsTestFaces faces;
  // One quest for each marked tab, plus d1 in a tab that gets no markers.
  QuestRowTables rows{{.quests = R"([
      {"quest_id": "s1", "quest_tab": "sub"}, {"quest_id": "m1", "quest_tab": "main"},
      {"quest_id": "r1", "quest_tab": "repeat"}, {"quest_id": "b1", "quest_tab": "board"},
      {"quest_id": "d1", "quest_tab": "daily_m"}])"}};
  QuestManager manager;
  MirelQuestIconManager markers{manager};
};

// The login order is s1, m1, r1, b1, d1, while the request must follow the tab order main, board,
// repeat, sub. d1 is left out altogether.
TEST_F(QuestMarkers, StartAsksOnceAboutTheMarkedTabsQuestsMainFirst) {
  Login({QuestRecords::Quest("s1", QuestStat::ACCEPTED), QuestRecords::Quest("m1", QuestStat::ACCEPTED),
         QuestRecords::Quest("r1", QuestStat::ACTIVE), QuestRecords::Quest("b1", QuestStat::ACTIVE),
         QuestRecords::Quest("d1", QuestStat::ACCEPTED)});
  markers.Start();
  EXPECT_EQ(MirelQuestIconManager::Get(), &markers);
  EXPECT_EQ(Asked(), (Ids{"m1", "b1", "r1", "s1"}));
  // Before the answer an entry is only a placeholder, with number 0 and isInit false. Its presence
  // is what keeps the second Refresh from asking again.
  EXPECT_EQ(Entry("m1")->quest_number, 0);
  EXPECT_FALSE(Entry("m1")->isInit);
  markers.Refresh();  // placeholders are not asked about again
  EXPECT_EQ(faces.connector.SentOf<KVNF::cs_quest_worldmap_info_req>().size(), 1u);
}

TEST_F(QuestMarkers, TheAnswerNumbersTheQuestsAndTheMapPieceListsThoseOfTheirCurrentStatus) {
  Login({QuestRecords::Quest("m1", QuestStat::ACCEPTED), QuestRecords::Quest("s1", QuestStat::ACCEPTED)});
  markers.Start();
  // The answer deliberately lists s1 before m1: numbers are given in the answer's order, so s1
  // gets 1 and m1 gets 2 although m1 comes first in tab order. The id "nope" is not in the
  // client's list and must not create an entry.
  Answer({"s1", "m1", "nope"}, "cap1", QuestStat::ACCEPTED, 2);
  EXPECT_EQ(Entry("s1")->quest_number, 1);
  EXPECT_EQ(Entry("m1")->quest_number, 2);
  EXPECT_EQ(Entry("nope"), nullptr);
  const QuestPositionUnitData& unit = Entry("m1")->lstPositionData[0].lstPositionUnitData[0];
  // The id parts are quest, position index, unit index and point index, so the two points of the
  // only unit differ just in the last number.
  EXPECT_EQ(unit.guid, (Ids{"m1_0_0_0", "m1_0_0_1"}));
  EXPECT_FLOAT_EQ(unit.pos[1].x, 2.0f);
  EXPECT_EQ(markers.GetQuestStateByCUID("cap1").size(), 2u);
  EXPECT_EQ(markers.GetQuestIconStateByCUID("cap2").size(), 0u);
  // A status the answer has no positions for lists nothing.
  KVNF::sc_quest_update_push push;
  *push.add_update_quest() = QuestRecords::Quest("m1", QuestStat::COMPLETABLE);
  // m1 is now COMPLETABLE but its stored positions are for ACCEPTED. Its entry remains, yet the
  // map piece lists s1 alone.
  manager.On_sc_quest_update_push(AGENTTYPE::FIELD, 0, push);
  ASSERT_EQ(markers.GetQuestIconStateByCUID("cap1").size(), 1u);
  EXPECT_EQ(markers.GetQuestIconStateByCUID("cap1")[0].quest_id, "s1");
}

TEST_F(QuestMarkers, AUnitWithoutPointsGetsOneAtItsPieceAndAFailedAnswerStoresNothing) {
  Login({QuestRecords::Quest("m1", QuestStat::ACCEPTED), QuestRecords::Quest("b1", QuestStat::ACTIVE)});
  markers.Start();
  // A result other than 0 means refusal: the positions sent along with it are ignored and the
  // entry stays a placeholder.
  Answer({"m1"}, "cap1", QuestStat::ACCEPTED, 1, 5);
  EXPECT_FALSE(Entry("m1")->isInit);
  // With zero points the manager adds one at the piece's position. The answer sets no piece
  // position, so the point lands at 0, and it still gets a marker id ending in point 0.
  Answer({"b1"}, "cap1", QuestStat::ACTIVE, 0);
  const QuestPositionUnitData& unit = Entry("b1")->lstPositionData[0].lstPositionUnitData[0];
  EXPECT_EQ(unit.guid, (Ids{"b1_0_0_0"}));
  ASSERT_EQ(unit.pos.size(), 1u);
  EXPECT_FLOAT_EQ(unit.pos[0].x, 0.0f);
}

TEST_F(QuestMarkers, AQuestThatLeavesGivesItsNumberBackAndOneThatReturnsTakesTheSmallestFree) {
  Login({QuestRecords::Quest("m1", QuestStat::ACCEPTED), QuestRecords::Quest("s1", QuestStat::ACCEPTED)});
  markers.Start();
  Answer({"m1", "s1"}, "cap1", QuestStat::ACCEPTED, 1);
  ASSERT_EQ(Entry("m1")->quest_number, 1);
  KVNF::sc_quest_update_push gone;
  // Leaving the list deactivates the entry without deleting it. Number 1 goes back to the front of
  // the pool while s1 keeps number 2.
  gone.add_del_quest("m1");
  manager.On_sc_quest_update_push(AGENTTYPE::FIELD, 0, gone);  // the update refreshes the markers
  EXPECT_EQ(Entry("m1")->quest_number, -1);
  EXPECT_FALSE(Entry("m1")->isActived);
  EXPECT_EQ(markers.FreeNumbers().front(), 1);
  EXPECT_TRUE(markers.GetQuestIconStateByCUID("cap1").size() == 1u);
  KVNF::sc_quest_update_push back;
  *back.add_add_quest() = QuestRecords::Quest("m1", QuestStat::ACCEPTED);
  // The stored positions are still there, so the quest is active again without another answer. It
  // takes 1, the smallest free number, and not 3, the next one never used.
  manager.On_sc_quest_update_push(AGENTTYPE::FIELD, 0, back);
  EXPECT_EQ(Entry("m1")->quest_number, 1);
  EXPECT_TRUE(Entry("m1")->isActived);
  // Emptying the record first makes sure the call found below comes from Clear and not from an
  // earlier step.
  faces.worldMap.calls.clear();
  markers.Clear();
  EXPECT_TRUE(markers.QuestInfos().empty());
  EXPECT_FALSE(markers.IsStarted());
  EXPECT_TRUE(faces.worldMap.Has("ForgetQuestMarkerWidgets()")) << "the marker widgets are forgotten";
}

TEST_F(QuestMarkers, TheMapAndTheMarkerWidgetsFollowEachAnswerAndEachRefreshWithNothingToAsk) {
  Login({QuestRecords::Quest("m1", QuestStat::ACCEPTED), QuestRecords::Quest("s1", QuestStat::ACCEPTED)});
  markers.Start();
  EXPECT_EQ(faces.worldMap.Count("RefreshQuestMarkers"), 0) << "the question is out: the answer updates them";
  Answer({"m1"}, "cap1", QuestStat::ACCEPTED, 1, 5);
  EXPECT_EQ(faces.worldMap.Count("RefreshQuestMarkers"), 0) << "a refused answer changes nothing";
  Answer({"m1", "s1"}, "cap1", QuestStat::ACCEPTED, 2);
  // The recorded text gives each quest's id and number, followed by a value that is 1 here and
  // drops to 0 for a quest that has left.
  EXPECT_TRUE(faces.worldMap.Has("RefreshQuestMarkers(m1:1:1 s1:2:1)"));
  faces.worldMap.calls.clear();
  KVNF::sc_quest_update_push gone;
  gone.add_del_quest("m1");
  manager.On_sc_quest_update_push(AGENTTYPE::FIELD, 0, gone);
  // Comparing the whole call list also proves that one push causes exactly one map update. The
  // departed quest is still named, with number -1, instead of being dropped from the list.
  EXPECT_EQ(faces.worldMap.calls, (Ids{"RefreshQuestMarkers(m1:-1:0 s1:2:1)"})) << "the quest that left goes off the map";
}

TEST_F(QuestMarkers, TheMapsMarkersCarryTheCurrentStatusPositions) {
  Login({QuestRecords::Quest("m1", QuestStat::ACCEPTED)});
  markers.Start();
  Answer({"m1"}, "cap1", QuestStat::ACCEPTED, 2);
  ASSERT_EQ(faces.worldMap.questMarkers.size(), 1u);
  const WorldmapQuestMarkers& sent = faces.worldMap.questMarkers[0];
  // The floor and status come from the position record that matches the quest's current status,
  // not from the quest itself.
  EXPECT_EQ(sent.floor, 2);
  EXPECT_EQ(sent.quest_status, QuestStat::ACCEPTED);
  ASSERT_EQ(sent.units.size(), 1u);
  EXPECT_EQ(sent.units[0].cuid, "cap1");
  EXPECT_EQ(sent.units[0].guid, (Ids{"m1_0_0_0", "m1_0_0_1"}));
  ASSERT_EQ(sent.units[0].pos.size(), 2u);
  EXPECT_FLOAT_EQ(sent.units[0].pos[1].x, 2.0f);

  // In another status the quest has no positions there: no markers.
  KVNF::sc_quest_update_push moved;
  *moved.add_update_quest() = QuestRecords::Quest("m1", QuestStat::ACTIVE);
  manager.On_sc_quest_update_push(AGENTTYPE::FIELD, 0, moved);
  // The quest is still passed to the map, but without units, since only ACCEPTED positions were
  // stored.
  ASSERT_EQ(faces.worldMap.questMarkers.size(), 1u);
  EXPECT_TRUE(faces.worldMap.questMarkers[0].units.empty());
}

using Condition = QuestsFace::QuestMarkerCondition;

// Positions in tower 3, floor 5, with one unit of each given stage type
// (FIELD 0, DUNGEON 1, UNION 4).
QuestPositionData At(int tower, int floor, std::initializer_list<int> stageTypes) {
  // The units carry no points and the status stays 0, because the match function receives the
  // current positions directly and no status lookup takes place.
  QuestPositionData data;
  data.towerKey = tower;
  data.floor = floor;
  for (int stage : stageTypes) data.lstPositionUnitData.push_back({"cap", stage, {}, {}, {}});
  return data;
}

// conditionTower is the tower the widget itself stands for, mapTower the one the map is showing.
// Tower 0 on the map stands for the union, as the last union cases rely on.
Condition Widget(int type, int floor = 0, int conditionTower = 0, int mapTower = 0, Ids ids = {}) {
  Condition c;
  c.type = type;
  c.floor = floor;
  c.conditionTowerKey = conditionTower;
  c.worldmapTowerKey = mapTower;
  c.questIds = std::move(ids);
  return c;
}

// No fixture is needed, since the match function is static and takes everything it uses as
// arguments.
TEST(QuestMarkerConditions, EachWidgetConditionPicksTheQuestsOfItsPlace) {
  QuestInfoData entry;
  entry.quest_id = "m1";
  const QuestPositionData field = At(3, 5, {0});
  const QuestPositionData dungeon = At(3, 5, {1});
  const QuestPositionData unionTown = At(0, 0, {4});
  const QuestPositionData noUnits = At(7, 2, {});
  struct Case {
    const char* what;
    const QuestPositionData* current;
    Condition widget;
    bool shown;
  };
  // Floor conditions need stage type, floor and the map's tower to agree: field has stage 0 in
  // tower 3 on floor 5, so Widget(FIELD_AND_FLOOR, 5, 0, 3) shows it, while floor 6 or tower 4
  // does not. In "union on the floor" tower and floor are both 0 and agree, so only the stage type
  // can turn it down. A listed id matches even with null positions.
  const Case cases[] = {
      {"listed id", nullptr, Widget(Condition::QUESTID, 0, 0, 0, {"x", "m1"}), true},
      {"unlisted id", &field, Widget(Condition::QUESTID, 0, 0, 0, {"x"}), false},
      {"union unit", &unionTown, Widget(Condition::UNION), true},
      {"field is no union", &field, Widget(Condition::UNION), false},
      {"no positions, union", nullptr, Widget(Condition::UNION), false},
      {"field in the widget's tower", &field, Widget(Condition::FIELD_OR_TOWER, 0, 3), true},
      {"dungeon in the widget's tower", &dungeon, Widget(Condition::FIELD_OR_TOWER, 0, 3), true},
      {"another tower", &field, Widget(Condition::FIELD_OR_TOWER, 0, 4), false},
      {"field floor of the map's tower", &field, Widget(Condition::FIELD_AND_FLOOR, 5, 0, 3), true},
      {"field floor, map on another tower", &field, Widget(Condition::FIELD_AND_FLOOR, 5, 0, 4), false},
      {"field, another floor", &field, Widget(Condition::FIELD_AND_FLOOR, 6, 0, 3), false},
      {"dungeon is no field", &dungeon, Widget(Condition::FIELD_AND_FLOOR, 5, 0, 3), false},
      {"dungeon floor", &dungeon, Widget(Condition::TOWER_AND_FLOOR, 5, 0, 3), true},
      {"field is no dungeon", &field, Widget(Condition::TOWER_AND_FLOOR, 5, 0, 3), false},
      {"either on the floor", &dungeon, Widget(Condition::FIELD_OR_TOWER_AND_FLOOR, 5, 0, 3), true},
      {"union on the floor", &unionTown, Widget(Condition::FIELD_OR_TOWER_AND_FLOOR, 0, 0, 0), false},
      {"other tower", &field, Widget(Condition::OTHER_TOWER_KEY, 0, 0, 4), true},
      {"the map's own tower", &field, Widget(Condition::OTHER_TOWER_KEY, 0, 0, 3), false},
      {"the union while the map shows a tower", &unionTown, Widget(Condition::OTHER_TOWER_KEY, 0, 0, 3), true},
      {"the union while the map shows the union", &unionTown, Widget(Condition::OTHER_TOWER_KEY), false},
      {"no units", &noUnits, Widget(Condition::OTHER_TOWER_KEY, 0, 0, 3), false},
      {"unknown type", &field, Widget(9, 5, 3, 3), false},
  };
  // A failed expectation doesn't stop the loop, and the case's text says which row failed.
  for (const Case& c : cases)
    EXPECT_EQ(MirelQuestIconManager::MatchesCondition(entry, c.current, c.widget), c.shown) << c.what;
}

TEST_F(QuestMarkers, AQuestWithoutPositionsForItsStatusShowsOnlyWhereItsIdIsListed) {
  Login({QuestRecords::Quest("m1", QuestStat::ACCEPTED), QuestRecords::Quest("s1", QuestStat::ACCEPTED)});
  markers.Start();
  Answer({"m1", "s1"}, "cap1", QuestStat::ACCEPTED, 1);  // tower 1, floor 2, a field unit
  // Floor 2 on a map showing tower 1, which is where Answer places its units. Both quests fit, so
  // the query has to choose one.
  const Condition floorTwo = Widget(Condition::FIELD_AND_FLOOR, 2, 0, 1);
  ASSERT_NE(markers.GetQuestIconState(floorTwo), nullptr);
  EXPECT_EQ(markers.GetQuestIconState(floorTwo)->quest_id, "m1") << "the first entry that matches";
  EXPECT_EQ(markers.GetQuestIconState(Widget(Condition::FIELD_AND_FLOOR, 2, 0, 9)), nullptr);

  KVNF::sc_quest_update_push push;
  *push.add_update_quest() = QuestRecords::Quest("m1", QuestStat::COMPLETABLE);
  *push.add_update_quest() = QuestRecords::Quest("s1", QuestStat::COMPLETABLE);
  manager.On_sc_quest_update_push(AGENTTYPE::FIELD, 0, push);
  // Neither quest has positions for COMPLETABLE, so a condition on place finds nothing, while the
  // id condition below needs no positions and still finds s1.
  EXPECT_EQ(markers.GetQuestIconState(floorTwo), nullptr);
  const QuestInfoData* listed = markers.GetQuestIconState(Widget(Condition::QUESTID, 0, 0, 0, {"s1"}));
  ASSERT_NE(listed, nullptr);
  EXPECT_EQ(listed->quest_id, "s1");
}

}  // namespace
