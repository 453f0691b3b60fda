// World map, waypoints, dimensions, instant dungeons and towers.

#include <gtest/gtest.h>

#include "data/rows/GameTowerData.h"
#include "data/rows/testing/ContentRowsTestSupport.h"
#include "data/store/GameDB.h"
#include "data/store/LanguageType.h"
#include "data/strings/GameStringData.h"
#include "data/tables/GameChallengeFactorData.h"
#include "data/tables/GameDimensionData.h"
#include "data/tables/GameInstantGroupData.h"
#include "data/tables/GameInstantPageGroupData.h"
#include "data/tables/GameInstantSummonConditionData.h"
#include "data/tables/GameInstantTableData.h"
#include "data/tables/GameStageData.h"
#include "data/tables/GameTeleportData.h"
#include "data/tables/GameTeleportLocationData.h"
#include "data/tables/GameTowerContentsDailyData.h"
#include "data/tables/GameTowerStageData.h"
#include "data/tables/GameWayPointData.h"
#include "data/tables/GameWorldmapInfoData.h"
#include "services/testing/RecordingConnector.h"

namespace {

using contentrows::ContentRowsTest;

// Fixture whose region rows make ordering and filtering visible: sorted by order, the indexes run
// 2, 3, 1, 4, 5. Key 200 belongs to both "town" and "tower_c", "tower_b" has isOpen 2 instead of
// 1, and row 5 has a null name and showType for the tests of none texts.
class WorldMap : public ContentRowsTest {
 protected:
  // Adds the five tables first and opens them once at the end. A test can call it on top of an
  // earlier build, as the tower list test does after starting from an empty region table.
  void Build(bool preload = true) {
    tables
        .Add("GameWorldmapInfoData", R"([
            {"index": 1, "name": "tower_a", "order": 3, "showType": "ttower", "showTypeValue01_int": 100, "isOpen": 1},
            {"index": 2, "name": "town", "order": 1, "showType": "capsulelist", "showTypeValue01_int": 200, "isOpen": 1},
            {"index": 3, "name": "tower_b", "order": 2, "showType": "ttower", "showTypeValue01_int": 300, "isOpen": 2},
            {"index": 4, "name": "tower_c", "order": 4, "showType": "ttower", "showTypeValue01_int": 200, "isOpen": 1},
            {"index": 5, "name": null, "order": 5, "showType": null}])")
        .Add("GameWayPointData", R"([
            {"key": 1, "TTowerKey": 100, "TTowerName": "tower_a", "maxFloor": 9},
            {"key": 2, "TTowerKey": 300, "TTowerName": null}])")
        .Add("GameStageData", R"([
            {"stageKey": "s1", "continentKey": "east", "summonNum": 2},
            {"stageKey": "s2", "continentKey": "east"},
            {"stageKey": "s3", "continentKey": "west"}])")
        .Add("GameTeleportData", R"([{"key": 4, "name": "t"}])")
        .Add("GameTeleportLocationData", R"([{"key": "loc", "level": 3}])")
        .Open({}, preload);
  }
};

// The single-row lookups walk the sorted cache, so the order column and not the index decides
// which of several matches is returned.
TEST_F(WorldMap, RegionsAreSortedByOrderAndScannedFirstMatchFirst) {
  Build();
  const auto& rows = GameWorldmapInfoData::GetCache();
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows[0]->index, 2);
  EXPECT_EQ(rows[1]->index, 3);
  // Counts indexes 1, 3 and 4: isOpen plays no part here, unlike in the tower lists.
  EXPECT_EQ(GameWorldmapInfoData::FindAll("ttower").size(), 3u);
  // Three rows have this showType; index 3 wins because its order 2 comes before order 3 (index 1)
  // and order 4 (index 4).
  EXPECT_EQ(GameWorldmapInfoData::FindByShowType("ttower")->index, 3);
  EXPECT_EQ(GameWorldmapInfoData::FindByIndex(4)->name, "tower_c");
  EXPECT_EQ(GameWorldmapInfoData::FindByOrder(1)->index, 2);
  EXPECT_EQ(GameWorldmapInfoData::FindByTTowerName("tower_b")->index, 3);
  EXPECT_EQ(GameWorldmapInfoData::FindTTowerKey("tower_a"), 100);
  // An unknown name gives 0 and not an error, so a caller has to treat 0 as "not found".
  EXPECT_EQ(GameWorldmapInfoData::FindTTowerKey("nowhere"), 0);
  // Any kind of entry counts for the name of a key; the town comes first.
  EXPECT_EQ(GameWorldmapInfoData::GetTowerName(200), "town");
  EXPECT_TRUE(GameWorldmapInfoData::GetTowerName(999).IsNull());
  // A none text never matches, not even a none argument.
  EXPECT_EQ(GameWorldmapInfoData::FindByShowType(NullableString()), nullptr);
  // Row 5 has a null name, so comparing none with none as equal would return that row here.
  EXPECT_EQ(GameWorldmapInfoData::FindByTTowerName(NullableString()), nullptr);
}

TEST_F(WorldMap, TowerListsPairOpenTowersAndFollowThePreload) {
  // Built before the preload, the lists are empty ...
  tables.Add("GameWorldmapInfoData", "[]").Build();
  EXPECT_TRUE(GameWorldmapInfoData::GetTowerKeyList().empty());
  Build();
  // ... and the preload's rows replace them.
  const auto& keys = GameWorldmapInfoData::GetTowerKeyList();
  const auto& names = GameWorldmapInfoData::GetTowerNameList();
  // Only "ttower" rows with isOpen 1 are listed, in order sequence: tower_a (100), then tower_c
  // (200). tower_b drops out through isOpen 2 and the town through its showType. Both lists keep
  // the same positions, so keys[1] belongs to names[1].
  EXPECT_EQ(keys, (std::vector<std::int32_t>{100, 200}));
  EXPECT_EQ(names, (std::vector<NullableString>{"tower_a", "tower_c"}));
  // The same address on a second call shows that the list is kept and handed out by reference, not
  // built for each caller.
  EXPECT_EQ(&GameWorldmapInfoData::GetTowerKeyList(), &keys);
  // The clear-all must drop the derived lists along with the rows, or the lists would still name
  // towers that the cache no longer holds.
  GameDB::Cleanup(true);
  EXPECT_TRUE(GameWorldmapInfoData::GetCache().empty());
  EXPECT_TRUE(GameWorldmapInfoData::GetTowerKeyList().empty());
}

TEST_F(WorldMap, WaypointsStagesAndTeleports) {
  Build();
  EXPECT_EQ(GameWayPointData::GetByKey(1)->maxFloor, 9);
  EXPECT_EQ(GameWayPointData::GetByTowerKey(300)->key, 2);
  EXPECT_EQ(GameWayPointData::GetByTowerName("tower_a")->key, 1);
  // Unlike the region lookup by tower name, a none argument does match here: it finds waypoint 2,
  // whose TTowerName is null.
  EXPECT_EQ(GameWayPointData::GetByTowerName(NullableString())->key, 2);
  EXPECT_EQ(GameWayPointData::GetByKey(9), nullptr);

  EXPECT_EQ(GameStageData::GetListByContinentKey("east").size(), 2u);
  // A continent without stages gives an empty list, while the single-row lookups above give null.
  EXPECT_TRUE(GameStageData::GetListByContinentKey("north").empty());
  EXPECT_EQ(GameStageData::FindAll().size(), 3u);

  // The type of the out pointer selects the table, and the key type follows the table: an integer
  // for teleports, a text for teleport locations.
  std::shared_ptr<GameTeleportData> t;
  ASSERT_TRUE(GameDB::Find(4, t));
  EXPECT_EQ(t->name, "t");
  std::shared_ptr<GameTeleportLocationData> loc;
  ASSERT_TRUE(GameDB::Find(NullableString("loc"), loc));
  EXPECT_EQ(loc->level, 3);

  GameDB::Cleanup(true);
  EXPECT_EQ(GameWayPointData::GetByKey(1), nullptr);
}

// Fixture with one dimension for each way the join list can be judged. Its connector stands in for
// the source of the region names, so a test sets the regions without a platform service.
class Dimensions : public ContentRowsTest {
 protected:
  void SetUp() override {
    ContentRowsTest::SetUp();
    connector.regionNames.clear();
    tables
        .Add("GameDimensionData", R"([
            {"key": 1, "displayType": "inclusion", "joinlist": "KR,JP"},
            {"key": 2, "displayType": "exclusion", "joinlist": "KR,JP"},
            {"key": 3, "displayType": "inclusion", "joinlist": "KR, JP"},
            {"key": 4, "displayType": "inclusion", "joinlist": "0"},
            {"key": 5, "displayType": null, "joinlist": "US"},
            {"key": 0, "displayType": "inclusion", "joinlist": "JP"}])")
        .Open({}, true);
  }
  // The connector's region names (none until a test sets them).
  void Region(std::vector<std::string> regions) { connector.regionNames = std::move(regions); }
  RecordingConnector connector;
  // Declared after the connector it points to, so it is destroyed first and never outlives it.
  ScopedFace<ConnectorFace> connectorFace{&connector};
  // Dereferences the result of Find directly, so it may only be called with a key from the table
  // above, 0 to 5.
  static bool Shown(int key) { return GameDimensionData::Find(key)->isDisPlayOn(); }
};

TEST_F(Dimensions, TheJoinListDecidesByTheFirstRegion) {
  // JP comes first and KR second on purpose. Dimension 3 lists "KR" and " JP", so it would be
  // shown if the second region were tried as well; its being hidden proves that only the first one
  // counts.
  Region({"JP", "KR"});
  EXPECT_EQ(GameDimensionData::GetDatas().size(), 6u);
  EXPECT_TRUE(Shown(1));
  // The same list as dimension 1, but as an exclusion: JP is on it, so the dimension is hidden.
  EXPECT_FALSE(Shown(2));
  // " JP" is not "JP".
  EXPECT_FALSE(Shown(3));
  EXPECT_FALSE(Shown(4));
  // Without a display type the list is one of regions the dimension is not offered in.
  EXPECT_TRUE(Shown(5));
  // Key 0 stays hidden although its inclusion list names JP, so the list alone does not decide for
  // that key.
  EXPECT_FALSE(Shown(0));
}

TEST_F(Dimensions, TheDecisionIsKeptUntilTheRowsAreReadAgain) {
  EXPECT_FALSE(Shown(1));
  // With no region known the exclusion list hides its dimension too, although nothing on the list
  // can match.
  EXPECT_FALSE(Shown(2));
  Region({"JP"});
  // JP is on the list of dimension 1, yet the answer from before the region was set still stands:
  // the first call fixed it on the row.
  EXPECT_FALSE(Shown(1));
  // Reading the rows again discards the kept answers, so the next call decides with JP. After a
  // region change this step is needed before the dimensions follow it.
  GameDimensionData::ReadAllCaches();
  EXPECT_TRUE(Shown(1));
  // The clear-all leaves the dimensions.
  GameDB::Cleanup(true);
  EXPECT_NE(GameDimensionData::Find(1), nullptr);
  EXPECT_EQ(GameDimensionData::Find(9), nullptr);
}

// Fixture for pages, groups, dungeons and summon conditions. The dungeon rows vary entranceItem
// (0, 5, -1) and its count (absent, 0, 4) independently, so that key and count can fall back
// separately.
class Dungeons : public ContentRowsTest {
 protected:
  void SetUp() override {
    ContentRowsTest::SetUp();
    tables
        .Add("GameInstantPageGroupData", R"([
            {"groupType": "solo", "dungeonGroup": 1, "groupPage": 1},
            {"groupType": "infinite", "dungeonGroup": 2, "groupPage": 2},
            {"groupType": "party", "dungeonGroup": 3, "groupPage": 1}])")
        .Add("GameInstantGroupData", R"([
            {"key": 1, "Index": 10, "groupType": "solo", "viewlistGroup": 1, "DungeonID": 100},
            {"key": 2, "Index": 10, "groupType": "solo", "viewlistGroup": 2, "DungeonID": 101},
            {"key": 3, "Index": 11, "groupType": null, "viewlistGroup": 2, "DungeonID": 102}])")
        .Add("GameInstantTableData", R"([
            {"Index": 100, "MapName": "map_a", "DungeonType": 1, "dungeonGroup": 1, "entranceItem": 0, "NeedItem": 7, "NeedItem_Count": 3},
            {"Index": 101, "MapName": "map_b", "DungeonType": 1, "dungeonGroup": 2, "entranceItem": 5, "entranceItem_Count": 0, "NeedItem": 7, "NeedItem_Count": 3},
            {"Index": 102, "MapName": "map_c", "DungeonType": 2, "dungeonGroup": 2, "entranceItem": -1, "entranceItem_Count": 4, "NeedItem": 8}])")
        .Add("GameInstantSummonConditionData", R"([
            {"key": 1, "conditionType": "weapon", "conditionStr01": "sword", "conditionValue01": 3, "desc": "d_two"},
            {"key": 2, "conditionType": "element_diff", "conditionStr01": "fire", "desc": "d_two"},
            {"key": 3, "conditionType": "ethnic", "conditionValue01": 4, "conditionValue02": 2, "desc": "d_two"},
            {"key": 4, "conditionType": "ethnic", "conditionValue02": 7, "desc": "d_two"},
            {"key": 5, "conditionType": "smLv_high", "conditionValue01": 30, "desc": "d_one"},
            {"key": 6, "conditionType": "other", "desc": "d_one"}])")
        .Add("GameChallengeFactorData", R"([{"name": "kill", "Reward_Point": 5}])");
    // Supplies the names and the patterns with {0} and {1} that the condition texts are built
    // from; this comes before Open, like the tables.
    contentrows::UseEnglishTexts(tables, {{"sword_name", "Sword"},
                                          {"attribute_fire", "Fire"},
                                          {"ethnic_elf", "Elf"},
                                          {"d_two", "{0} x{1}"},
                                          {"d_one", "Lv {0}"}});
    tables.Open({}, true);
  }
};

TEST_F(Dungeons, PagesAndGroupsAreScannedFromThePreload) {
  EXPECT_EQ(GameInstantPageGroupData::FindByGroupType("infinite")->dungeonGroup, 2);
  EXPECT_EQ(GameInstantPageGroupData::FindByDungeonGroup(3)->groupType, "party");
  // The list starts with one page so that the next call shows whether it appends or replaces: one
  // entry plus the two rows of page 1 gives 3.
  GameInstantPageGroupData::ConstList pages = {GameInstantPageGroupData::FindByGroupType("infinite")};
  EXPECT_TRUE(GameInstantPageGroupData::FindAllByGroupPage(1, &pages));
  EXPECT_EQ(pages.size(), 3u);
  // A null list is accepted and reported as false.
  EXPECT_FALSE(GameInstantPageGroupData::FindAllByGroupPage(1, nullptr));

  EXPECT_EQ(GameInstantGroupData::FindByIndex(10)->key, 1);
  // Two groups share index 10; the view list number tells them apart, while the lookup by index
  // alone returns the first, key 1.
  EXPECT_EQ(GameInstantGroupData::FindByIndexViewList(10, 2)->key, 2);
  EXPECT_EQ(GameInstantGroupData::FindByDungeonID(102)->key, 3);
  EXPECT_EQ(GameInstantGroupData::FindByGroupView("solo", 2)->key, 2);
  // Group 3 has a null groupType and view list 2, yet a none argument does not find it.
  EXPECT_EQ(GameInstantGroupData::FindByGroupView(NullableString(), 2), nullptr);
  GameInstantGroupData::ConstList groups;
  GameInstantGroupData::FindAllByIndex(10, groups);
  GameInstantGroupData::FindAllByGroupType("solo", groups);
  GameInstantGroupData::FindAllByViewList(2, groups);
  // Each call appends two rows without removing repeats: keys 1 and 2, again 1 and 2, then 2 and
  // 3. Group 2 is therefore in the list three times.
  EXPECT_EQ(groups.size(), 6u);

  // The clear-all empties the groups, not the pages.
  GameDB::Cleanup(true);
  EXPECT_NE(GameInstantPageGroupData::FindByGroupType("infinite"), nullptr);
  EXPECT_EQ(GameInstantGroupData::FindByIndex(10), nullptr);
}

// Key and count each use the entrance value when it is above zero and the needed item's value
// otherwise, without looking at each other. Dungeon 101 pairs entrance key 5 with needed count 3,
// and dungeon 102 pairs needed key 8 with entrance count 4.
TEST_F(Dungeons, TicketsFallBackToTheNeededItemKeyAndCountApart) {
  struct Case {
    int dungeon;
    int key;
    int count;
  };
  for (const Case& c : {Case{100, 7, 3}, Case{101, 5, 3}, Case{102, 8, 4}}) {
    SCOPED_TRACE(c.dungeon);
    GameInstantTableData::Ptr row;
    ASSERT_TRUE(GameInstantTableData::Find(c.dungeon, row));
    EXPECT_EQ(row->GetTicketItemKey(), c.key);
    EXPECT_EQ(row->GetNeedTicketCount(), c.count);
  }
  EXPECT_EQ(GameInstantTableData::FindSingle(101)->MapName, "map_b");
  EXPECT_EQ(GameInstantTableData::FindAllByDungeonType(1).size(), 2u);
  EXPECT_EQ(GameInstantTableData::FindAllByDungeonGroup(2).size(), 2u);
  // Both arguments must match: two dungeons have group 2, but only 102 also has type 2.
  EXPECT_EQ(GameInstantTableData::FindAll(2, 2).size(), 1u);
  EXPECT_TRUE(GameInstantTableData::FindAll(3, 2).empty());
  EXPECT_EQ(GameChallengeFactorData::FindSingle("kill")->Reward_Point, 5);
}

// conditionValue01 fills {1} for weapon and ethnic, so row 3 gives "Elf x4" and row 4, without
// that value, gives " x0". element_diff supplies only {0} and leaves "{1}" standing. smLv_high
// puts its value into {0} ("Lv 30") but has no condition text, and an unknown kind gives two empty
// texts even though it has a desc.
TEST_F(Dungeons, SummonConditionTextsByKind) {
  struct Case {
    int key;
    const char* condition;
    const char* desc;
  };
  const Case cases[] = {
      {1, "Sword", "Sword x3"}, {2, "Fire", "Fire x{1}"}, {3, "Elf", "Elf x4"},
      {4, "", " x0"},           {5, "", "Lv 30"},         {6, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    const auto row = GameInstantSummonConditionData::Find(c.key);
    // A missing row ends the test here, before the pointer is used.
    ASSERT_TRUE(row);
    EXPECT_EQ(row->GetConditionText(), c.condition);
    EXPECT_EQ(row->GetDescText(), c.desc);
  }
  // The texts are kept with the row.
  const auto row = GameInstantSummonConditionData::Find(1);
  const std::string& first = row->GetDescText();
  GameStringData::_currentLanguage = LanguageType::KOR;
  // Comparing addresses and not contents shows that the language switch did not cause a rebuild.
  EXPECT_EQ(&row->GetDescText(), &first);
  // The language is static state that outlives this test body, and the checks below expect
  // English.
  GameStringData::_currentLanguage = LanguageType::ENG;

  // The shared row filled with another condition builds that condition's
  // texts, not the ones kept from the row it held before.
  const auto shared = GameInstantSummonConditionData::FindSingle(1);
  ASSERT_TRUE(shared);
  EXPECT_EQ(shared->GetDescText(), "Sword x3");
  // FindSingle hands out one reused object, so the pointer from the first call now reads as
  // condition 5. Anything needed from the earlier row must be taken before the next call.
  ASSERT_EQ(GameInstantSummonConditionData::FindSingle(5), shared);
  EXPECT_EQ(shared->GetConditionText(), "");
  EXPECT_EQ(shared->GetDescText(), "Lv 30");
}

class Towers : public ContentRowsTest {};

// Opened without the preload argument. Find_Single refills one shared row: after the search for
// floor 4, the pointer received for floor 3 also reads "f4".
TEST_F(Towers, FloorsByTowerAndFloorAndTheDailyRewards) {
  tables
      .Add("GameTowerStageData", R"([
          {"primaryKey": 1, "key": 7, "floor": 3, "floorName": "f3"},
          {"primaryKey": 2, "key": 7, "floor": 4, "floorName": "f4"},
          {"primaryKey": 3, "key": 8, "floor": 1}])")
      .Add("GameTowerContentsDailyData", R"([{"key": 1, "towerAtkkeyDaily": 2, "rewardLv": 1, "rewardIcon": "chest"}])")
      .Open();
  const auto a = GameTowerStageData::Find_Single(7, 3);
  const auto b = GameTowerStageData::Find_Single(7, 4);
  EXPECT_EQ(a, b);
  EXPECT_EQ(a->floorName, "f4");
  EXPECT_EQ(GameTowerStageData::Find_Single(7, 9), nullptr);
  // The failed search for floor 9 left the shared row as it was, so it still holds floor 4.
  EXPECT_EQ(a->floor, 4);
  EXPECT_EQ(GameTowerStageData::FindAll(7).size(), 2u);
  EXPECT_TRUE(GameTowerStageData::FindAll(9).empty());
  // The first argument is matched against towerAtkkeyDaily (2), not against the row's key (1).
  EXPECT_EQ(GameTowerContentsDailyData::Find_Single(2, 1)->rewardIcon, "chest");
  EXPECT_EQ(GameTowerContentsDailyData::Find_Single(2, 2), nullptr);
  // The tower family's scene component holds nothing.
  static_assert(std::is_base_of_v<engine::Component, GameTowerData>);
}

}  // namespace
