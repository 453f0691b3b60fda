/*
 * Checks the tab tree on small fixture tables: grouping and order of tower floors, floor
 * arithmetic, dungeon locks and the list requests. The tests compare tab texts or index into
 * Tabs() by position, so they sort first where that order matters. Tower tabs are built from the
 * numbers passed in, and the tower table serves GetMaxFloor alone.
 */
#include "features/party/board/PartyBoardTabs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/rows/GameDungeonListData.h"
#include "data/rows/GameInstantGroupData.h"
#include "engine/testing/EngineTest.h"
#include "net/connector/records/party.pb.h"
#include "services/testing/RecordingStrings.h"
#include "tools/tablebuilder/FixtureTables.h"

namespace {

class PartyBoardTabsTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The rows hold the cases the tests need: a tower name in capitals in the middle row for the
    // case-blind match, a dungeon with three levels, and a group whose dungeon 4199 has no table
    // row.
    tables
        .Add("GameTowerStageData", R"([
          {"primaryKey": 1, "key": 101, "floor": 1, "towerName": "t"},
          {"primaryKey": 2, "key": 101, "floor": 2, "towerName": "NULL"},
          {"primaryKey": 3, "key": 101, "floor": 3, "towerName": "t"}])")
        .Add("GameDungeonListData", R"([
          {"key": 1, "dungeon_group": 7, "dungeon_key": 40, "dungeon_sting": "dg_cave"},
          {"key": 2, "dungeon_group": 7, "dungeon_key": 41, "dungeon_sting": "dg_none"}])")
        .Add("GameInstantGroupData", R"([
          {"key": 1, "Index": 40, "DungeonID": 4001}, {"key": 2, "Index": 40, "DungeonID": 4002},
          {"key": 3, "Index": 40, "DungeonID": 4003}, {"key": 4, "Index": 41, "DungeonID": 4199}])")
        .Add("GameInstantTableData", R"([
          {"Index": 4001, "Dungeon_Name": "cave", "DungeonLevel": 1},
          {"Index": 4002, "Dungeon_Name": "cave", "DungeonLevel": 2},
          {"Index": 4003, "Dungeon_Name": "cave", "DungeonLevel": 3}])")
        .Open();
    // CreateParentDungeonItem and CreateChildDungeonItem walk these two caches, so they are filled
    // once the fixture tables are open.
    GameDungeonListData::ReadAll();
    GameInstantGroupData::ReadAll();
  }
  void TearDown() override {
    GameInstantGroupData::Clear();
    EngineTest::TearDown();
  }
  // Gives the texts in list order, so one comparison covers both the wording and the sorting.
  static std::vector<std::string> Texts(const PartyBoardTabs& tabs) {
    std::vector<std::string> texts;
    for (const LeftTabData& tab : tabs.Tabs()) texts.push_back(tab.TabText);
    return texts;
  }

  tablebuilder::FixtureTables tables;
  // Declared before stringsFace, which is built from its address, and so destroyed after it.
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
};

// Twenty-five floors give two full groups and a last one cut off at 25.
TEST_F(PartyBoardTabsTest, TowerFloorsGroupByTenHighestFirstWithTheOpenedGroupsChildren) {
  PartyBoardTabs tabs;
  tabs.CreateParentFloorItem(101, 25);
  tabs.SortTower();
  EXPECT_EQ(Texts(tabs), (std::vector<std::string>{"25 ~ 21F", "20 ~ 11F", "10 ~ 1F"}));
  tabs.CreateChildFloorItem(101, tabs.Tabs()[0].MaxFloor);
  tabs.SortTower();
  EXPECT_EQ(Texts(tabs), (std::vector<std::string>{"25 ~ 21F", "25 ~ 21F(ALL)", "25F", "24F", "23F", "22F", "21F",
                                                   "20 ~ 11F", "10 ~ 1F"}));
  const LeftTabData& all = tabs.Tabs()[1];
  EXPECT_EQ(all.ID % 10, PartyBoardTabs::ALL_FLOOR_CODE);
  EXPECT_EQ(all.GetFloorList(), (std::vector<int>{21, 22, 23, 24, 25}));

  // Opening another group replaces the children.
  tabs.CreateChildFloorItem(101, 20);
  tabs.SortTower();
  // Three parents stay, and the group 11 to 20 brings its all-floors tab and ten single floors.
  EXPECT_EQ(tabs.Tabs().size(), 3u + 11u);
  EXPECT_EQ(tabs.Tabs()[2].TabText, "20 ~ 11F(ALL)");
}

TEST_F(PartyBoardTabsTest, FloorRules) {
  EXPECT_EQ(PartyBoardTabs::GetFirstFloor(25), 21);
  // A floor that ends a group is the case where plain division would point at the next one.
  EXPECT_EQ(PartyBoardTabs::GetFirstFloor(20), 11);
  EXPECT_EQ(PartyBoardTabs::GetFirstFloor(1), 1);
  PartyBoardTabs tabs;
  tabs.CreateParentFloorItem(101, 21);
  tabs.CreateChildFloorItem(101, 21);
  tabs.SortTower();
  EXPECT_EQ(Texts(tabs), (std::vector<std::string>{"21 ~ 21F", "21F", "20 ~ 11F", "10 ~ 1F"}))
      << "a group of one floor has no all-floors child";
  PartyBoardTabs none;
  none.CreateParentFloorItem(101, 0);
  EXPECT_TRUE(none.Tabs().empty());
  // The capitalised NULL sits at index 1 of the tower's rows; tower 999 has no rows at all.
  EXPECT_EQ(PartyBoardTabs::GetMaxFloor(101), 1);
  EXPECT_EQ(PartyBoardTabs::GetMaxFloor(999), 0);
  LeftTabData reversed;
  reversed.SetFloorData(101, 3, 5);
  EXPECT_FALSE(reversed.GetFloorList().has_value());
}

TEST_F(PartyBoardTabsTest, DungeonDifficultiesLockBeyondOneMoreThanTheDungeonsCleared) {
  PartyBoardTabs tabs;
  tabs.CreateParentDungeonItem();
  ASSERT_EQ(tabs.Tabs().size(), 1u) << "a group without its dungeon row gives no tab";
  // Copied, as CreateChildDungeonItem changes the vector this element lives in.
  const LeftTabData parent = tabs.Tabs()[0];
  // The parent takes the ID of the group's first dungeon, 4001, with option 0.
  EXPECT_EQ(parent.ID, 4001 * 100);
  EXPECT_EQ(parent.sort, 1000);
  tabs.CreateChildDungeonItem(parent.DungeonGroupIndex, parent, 1);
  tabs.SortDungeon();
  ASSERT_EQ(tabs.Tabs().size(), 4u);
  EXPECT_TRUE(tabs.Tabs()[0].IsParent);
  EXPECT_FALSE(tabs.Tabs()[1].DungeonLock);
  EXPECT_FALSE(tabs.Tabs()[2].DungeonLock) << "one cleared dungeon opens difficulty 2";
  EXPECT_TRUE(tabs.Tabs()[3].DungeonLock);
  EXPECT_EQ(tabs.Tabs()[3].sort, 1003);
  tabs.RemoveChildren();
  EXPECT_EQ(tabs.Tabs().size(), 1u);
}

TEST_F(PartyBoardTabsTest, ListRequestsNameTheTabsFloorsOrDungeon) {
  PartyBoardTabs tabs;
  tabs.CreateParentFloorItem(101, 25);
  tabs.CreateChildFloorItem(101, 25);
  tabs.SortTower();
  const KVNF::cs_partyboard_list_req all = PartyBoardTabs::ListRequest(tabs.Tabs()[1]);
  EXPECT_EQ(all.contents_type(), 1);
  EXPECT_EQ(all.contents_type_value(), 101);
  EXPECT_EQ(std::vector<int>(all.sub_value().begin(), all.sub_value().end()), (std::vector<int>{21, 22, 23, 24, 25}));
  // Position 3 is floor 24, after the parent, the all-floors tab and floor 25.
  const KVNF::cs_partyboard_list_req one = PartyBoardTabs::ListRequest(tabs.Tabs()[3]);
  EXPECT_EQ(std::vector<int>(one.sub_value().begin(), one.sub_value().end()), (std::vector<int>{24}));

  LeftTabData dungeon;
  // TowerKey keeps its default 0, which sends ListRequest down the dungeon branch.
  dungeon.SetDungeonData(40, 4002, 2);
  const KVNF::cs_partyboard_list_req req = PartyBoardTabs::ListRequest(dungeon);
  EXPECT_EQ(req.contents_type(), 2);
  EXPECT_EQ(req.contents_type_value(), 40);
  EXPECT_EQ(std::vector<int>(req.sub_value().begin(), req.sub_value().end()), (std::vector<int>{4002}));
}

}  // namespace
