// Party board, collections, pictorial book, PK and PvP, rankings, housing,
// guilds and creator codes.

#include <gtest/gtest.h>

#include "data/rows/testing/ContentRowsTestSupport.h"
#include "data/store/GameDB.h"
#include "data/store/LegacyStringHash.h"
#include "data/strings/GameStringData.h"
#include "data/strings/GameStringData_Kor.h"
#include "data/tables/GameCollectionCategoryData.h"
#include "data/tables/GameCollectionFilterStatData.h"
#include "data/tables/GameCollectionKeyData.h"
#include "data/tables/GameCollectionListData.h"
#include "data/tables/GameCollectionSortData.h"
#include "data/tables/GameDungeonListData.h"
#include "data/tables/GameGuildAbilityGroup.h"
#include "data/tables/GameGuildAttendanceData.h"
#include "data/tables/GameGuildEmblemColorData.h"
#include "data/tables/GameGuildEmblemObjectData.h"
#include "data/tables/GameGuildLevelData.h"
#include "data/tables/GameHousingLevelData.h"
#include "data/tables/GameHousingThemeData.h"
#include "data/tables/GameInfluencerData.h"
#include "data/tables/GameItemData.h"
#include "data/tables/GameNatureData.h"
#include "data/tables/GamePartyBoardData.h"
#include "data/tables/GamePictorialFilterData.h"
#include "data/tables/GamePictorialGroupData.h"
#include "data/tables/GamePictorialItemRegistRarityData.h"
#include "data/tables/GamePictorialMonsterKillData.h"
#include "data/tables/GamePictorialMonsterMaxFloorData.h"
#include "data/tables/GamePlacementCostTypeData.h"
#include "data/tables/GamePvpData.h"
#include "data/tables/GamePvpTypeData.h"
#include "data/tables/GameRankingCategoryData.h"
#include "data/tables/GameRankingKeyData.h"
#include "data/tables/GameStadiumData.h"
#include "data/tables/GameStructureData.h"
#include "data/tables/SceneObjectFilterData.h"

namespace {

using contentrows::ContentRowsTest;

class PartyBoard : public ContentRowsTest {
 protected:
  void SetUp() override {
    ContentRowsTest::SetUp();
    tables
        .Add("GameDungeonListData", R"([
            {"key": 1, "dungeon_group": 5, "dungeon_key": 10, "dungeon_sting": "d_b"},
            {"key": 2, "dungeon_group": 5, "dungeon_key": 11, "dungeon_sting": "d_a"},
            {"key": 3, "dungeon_group": 6, "dungeon_key": 12, "dungeon_sting": "d_a"}])")
        .Add("GamePartyBoardData", R"([
            {"key": 1, "type_1": "tower", "type_1_text": "t_one"},
            {"key": 2, "type_1": "dungeon", "type_1_text": "t_two"},
            {"key": 3, "type_1": "dungeon", "type_1_text": "t_two"}])")
        .Add("GameStringData_Kor", R"([{"key": "t_one", "text": "하나"}, {"key": "t_two", "text": "둘"}])");
    contentrows::UseEnglishTexts(tables, {{"d_a", "Cave"}, {"d_b", "Hill"}, {"t_one", "One"}, {"t_two", "Two"}});
    tables.Open({}, true);
  }
};

TEST_F(PartyBoard, DungeonsAreGroupedInStoreOrderAndFoundByName) {
  const auto* group = GameDungeonListData::GetDungeonListByGroup(5);
  ASSERT_TRUE(group);
  ASSERT_EQ(group->size(), 2u);
  EXPECT_EQ((*group)[0]->key, 1);
  EXPECT_EQ((*group)[1]->key, 2);
  EXPECT_EQ(GameDungeonListData::GetDungeonListByGroup(9), nullptr);
  EXPECT_EQ(GameDungeonListData::FindByName("Cave")->key, 2);
  EXPECT_EQ(GameDungeonListData::FindByName("d_a"), nullptr);
  // Reading again keeps every row once.
  GameDungeonListData::ReadAll();
  EXPECT_EQ(GameDungeonListData::GetDungeonListByGroup(5)->size(), 2u);
}

TEST_F(PartyBoard, ContentNamesFollowTheCurrentLanguage) {
  EXPECT_EQ(GamePartyBoardData::Type1Texts(), (std::vector<std::string>{"One", "Two", "Two"}));
  EXPECT_EQ(GamePartyBoardData::FindByName("Two")->key, 2);
  EXPECT_EQ(GamePartyBoardData::Find(3)->type_1, "dungeon");
  GameStringData::_currentLanguage = LanguageType::KOR;
  // The listed names and the names FindByName matches stay the same.
  EXPECT_EQ(GamePartyBoardData::Type1Texts(), (std::vector<std::string>{"하나", "둘", "둘"}));
  EXPECT_EQ(GamePartyBoardData::FindByName("하나")->key, 1);
  GameDB::Cleanup(true);
  EXPECT_TRUE(GamePartyBoardData::Type1Texts().empty());
  EXPECT_NE(GameDungeonListData::GetDungeonListByGroup(5), nullptr);
}

class Collections : public ContentRowsTest {
 protected:
  void SetUp() override {
    ContentRowsTest::SetUp();
    tables
        .Add("GameCollectionCategoryData", R"([
            {"key": 1, "category": "item", "order": 2}, {"key": 2, "category": "servant", "order": 1},
            {"key": 3, "category": null, "order": 3}])")
        .Add("GameCollectionSortData", R"([{"key": 10, "order": 5, "sort": "b"}, {"key": 11, "order": 4, "sort": "a"}])")
        .Add("GameCollectionListData", R"([
            {"index": 1, "collection_key": 3, "order": 1, "item_key": 100},
            {"index": 2, "collection_key": 3, "order": 12, "item_key": 200},
            {"index": 3, "collection_key": -1, "order": 0, "item_key": 300}])")
        .Add("GameCollectionFilterStatData", R"([{"key": 1, "category_key": 1}, {"key": 2, "category_key": 2}])")
        .Open();
  }
};

TEST_F(Collections, CategoriesAndSortsAreCachedInOrderUntilTheClearAll) {
  EXPECT_EQ(GameCollectionCategoryData::Find(""), nullptr);
  EXPECT_EQ(GameCollectionCategoryData::Find(NullableString()), nullptr);
  EXPECT_TRUE(GameCollectionCategoryData::_cachedData.Rows().empty());
  const auto& rows = GameCollectionCategoryData::GetCache();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0]->category, "servant");
  EXPECT_EQ(&GameCollectionCategoryData::GetCache(), &rows);
  EXPECT_EQ(GameCollectionCategoryData::Find("item")->key, 1);
  EXPECT_EQ(GameCollectionCategoryData::Find("Item"), nullptr);
  EXPECT_EQ(GameCollectionCategoryData::FindAll()[0]->key, 1);

  EXPECT_EQ(GameCollectionSortData::GetCache()[0]->key, 11);
  EXPECT_EQ(GameCollectionSortData::Find(10)->sort, "b");
  GameDB::Cleanup(true);
  EXPECT_TRUE(GameCollectionSortData::_cachedData.Rows().empty());
  tables.Initialize();
  EXPECT_EQ(GameCollectionSortData::Find(10)->sort, "b");
  EXPECT_EQ(GameCollectionFilterStatData::FindAll().size(), 2u);
  EXPECT_EQ(GameCollectionFilterStatData::FindAll(2).size(), 1u);
}

TEST_F(Collections, EntriesAreFoundByTheirTextKeyAndAnsweredAgainWithoutTheStore) {
  EXPECT_EQ(GameCollectionListData::KeyText(3, 12), "clt_3_12");
  EXPECT_EQ(GameCollectionListData::KeyText(-1, 0), "clt_-1_0");
  // Nothing read yet: the blank shared row is no entry (0, 0).
  EXPECT_EQ(GameCollectionListData::FindSingle(0, 0), nullptr);
  EXPECT_EQ(GameCollectionListData::FindSingle(3, 12)->item_key, 200);
  EXPECT_EQ(GameCollectionListData::FindSingle(-1, 0)->item_key, 300);
  const auto first = GameCollectionListData::FindSingle(3, 1);
  ASSERT_TRUE(first);
  GameDB::Cleanup(false);
  EXPECT_EQ(GameCollectionListData::FindSingle(3, 1), first);
  EXPECT_EQ(GameCollectionListData::FindSingle(3, 12), nullptr);
}

class Pictorial : public ContentRowsTest {
 protected:
  void SetUp() override {
    ContentRowsTest::SetUp();
    tables
        .Add("GamePictorialMonsterKillData", R"([
            {"key": 3, "ttower": 1, "floor": 2, "grade": 1, "order": 3, "kill_count": 30},
            {"key": 1, "ttower": 1, "floor": 2, "grade": 1, "order": 1, "kill_count": 10},
            {"key": 2, "ttower": 1, "floor": 2, "grade": 1, "order": 2, "kill_count": 20},
            {"key": 4, "ttower": 1, "floor": 2, "grade": 0, "order": 1, "kill_count": 5}])")
        .Add("GamePictorialGroupData", R"([
            {"filter_key": 1, "group_key": 10, "tab": "equip", "sort_1_string": "weapon", "sort_2_string": "sword"},
            {"filter_key": 1, "group_key": 11, "tab": "equip", "sort_1_string": "weapon", "sort_2_string": "bow"},
            {"filter_key": 2, "group_key": 20, "tab": "servant", "sort_1_string": "elf", "sort_2_string": "a"}])")
        .Add("GamePictorialFilterData", R"([{"key": 1, "filter_string": "f1"}])")
        .Add("GamePictorialMonsterMaxFloorData", R"([{"key": 1, "ttower": 1, "max_floor": 9}])")
        .Add("GamePictorialItemRegistRarityData", R"([
            {"table_key": 100, "group_key": 10, "rank_slot_array": [3, 4]},
            {"table_key": 101, "group_key": 10, "rank_slot_array": null}])");
  }
};

TEST_F(Pictorial, KillRankLaddersCountUpInRankOrder) {
  tables.Open();
  EXPECT_EQ(GamePictorialMonsterKillData::GetMonsterMaxRank(1, 2, 1), 3);
  EXPECT_EQ(GamePictorialMonsterKillData::GetMonsterMaxRank(9, 2, 1), 0);
  EXPECT_TRUE(GamePictorialMonsterKillData::IsCurMaxRank(1, 2, 1, 3));
  EXPECT_FALSE(GamePictorialMonsterKillData::IsCurMaxRank(1, 2, 0, 1));
  EXPECT_EQ(GamePictorialMonsterKillData::GetMonsterNextKillCount(1, 2, 1, 2), 30);
  EXPECT_EQ(GamePictorialMonsterKillData::GetMonsterNextKillCount(1, 2, 1, 3), -1);
  struct Case {
    int kills;
    int rank;
  };
  for (const Case& c : {Case{0, 1}, Case{29, 1}, Case{30, 2}, Case{59, 2}, Case{60, 3}, Case{500, 3}}) {
    EXPECT_EQ(GamePictorialMonsterKillData::GetMonsterOrderByKillCount(1, 2, 1, c.kills), c.rank) << c.kills;
  }
  EXPECT_EQ(GamePictorialMonsterKillData::GetCurRankKillCount(1, 2, 1, 45, 2), 15);
  EXPECT_EQ(GamePictorialMonsterKillData::GetCurRankKillCount(1, 2, 1, 45, 0), 45);
  EXPECT_EQ(GamePictorialMonsterKillData::GetCurRankKillCount(1, 2, 1, 5, 1), -5);
  // A rank above the ladder's top counts the ranks the ladder has.
  EXPECT_EQ(GamePictorialMonsterKillData::GetCurRankKillCount(1, 2, 1, 100, 7), 40);
}

TEST_F(Pictorial, GroupsByEachKeyAndThePreloadedLists) {
  EXPECT_EQ(GamePictorialFilterData::Find(1), nullptr);
  tables.Open({}, true);
  EXPECT_EQ(GamePictorialGroupData::FindByTab_Single("servant")->group_key, 20);
  EXPECT_EQ(GamePictorialGroupData::FindSort1_Single("weapon")->group_key, 10);
  EXPECT_EQ(GamePictorialGroupData::FindSort2_Single("bow")->group_key, 11);
  EXPECT_EQ(GamePictorialGroupData::FindTabSort_Single("equip", "weapon")->group_key, 10);
  EXPECT_EQ(GamePictorialGroupData::FindTabSort1Sort2_Single("equip", "weapon", "bow")->group_key, 11);
  EXPECT_EQ(GamePictorialGroupData::FindTabSort1Sort2_Single("equip", "elf", "bow"), nullptr);
  const auto kept = GamePictorialGroupData::FindSort1("weapon");
  GamePictorialGroupData::FindSort2_Single("a");
  EXPECT_EQ(kept->group_key, 10);
  EXPECT_EQ(GamePictorialGroupData::FindByTab("equip")->group_key, 10);
  EXPECT_EQ(GamePictorialGroupData::FindAll().size(), 3u);

  EXPECT_EQ(GamePictorialFilterData::Find(1)->filter_string, "f1");
  EXPECT_EQ(GamePictorialMonsterMaxFloorData::FindByTTower(1)->max_floor, 9);
  GameDB::Cleanup(true);
  EXPECT_EQ(GamePictorialFilterData::Find(1), nullptr);
  EXPECT_EQ(GamePictorialMonsterMaxFloorData::FindByTTower(1), nullptr);
}

TEST_F(Pictorial, RegistrableRaritiesCopyTheSlotsOnce) {
  tables.Open();
  GamePictorialItemRegistRarityData::Ptr row;
  ASSERT_TRUE(GamePictorialItemRegistRarityData::Find(100, row));
  const auto& list = row->RegistableRarityList();
  EXPECT_EQ(list, (std::vector<std::int32_t>{3, 4}));
  row->rank_slot_array = std::vector<std::int32_t>{9};
  EXPECT_EQ(&row->RegistableRarityList(), &list);
  EXPECT_EQ(row->RegistableRarityList(), (std::vector<std::int32_t>{3, 4}));
  // Read into the same row again, the list follows the new row.
  ASSERT_TRUE(GamePictorialItemRegistRarityData::Find(101, row));
  EXPECT_EQ(row->RegistableRarityList(), std::vector<std::int32_t>{});
  EXPECT_FALSE(GamePictorialItemRegistRarityData::Find(999, row));
  EXPECT_EQ(row->table_key, 101);

  GamePictorialItemRegistRarityData::List rows = {row};
  EXPECT_TRUE(GamePictorialItemRegistRarityData::FindAll(10, rows));
  EXPECT_EQ(rows.size(), 3u);
}

class Pvp : public ContentRowsTest {
 protected:
  void SetUp() override {
    ContentRowsTest::SetUp();
    tables
        .Add("GameNatureData", R"([{"nature_level": 1, "nature_color": "#ff0000"}])")
        .Add("GamePvpTypeData", R"([{"key": 1, "pvpType": "pvp_raid", "retryOn": 1}, {"key": 2, "pvpType": null, "retryOn": 2}])")
        .Add("GameStadiumData", R"([{"key": 30, "pvpType": "pvp_raid_ai"}, {"key": 10, "pvpType": "pvp_raid"}, {"key": 20, "pvpType": "pvp_raid"}])")
        .Add("GamePvpData", R"([
            {"key": 3, "pvpType": "pvp_raid", "rank": 2, "name": "silver"},
            {"key": 1, "pvpType": "pvp_raid", "rank": 1, "name": "bronze"},
            {"key": 9, "pvpType": "pvp_raid_ai", "rank": 1, "name": "ai"}])");
  }
};

TEST_F(Pvp, ModesAndStadiumsComeFromThePreload) {
  EXPECT_EQ(GamePvpTypeData::Get("pvp_raid"), nullptr);
  tables.Open({}, true);
  EXPECT_TRUE(GamePvpTypeData::Get("pvp_raid")->isRetry());
  EXPECT_FALSE(GamePvpTypeData::Get(2)->isRetry());
  EXPECT_EQ(GamePvpTypeData::Get(NullableString())->key, 2);
  ASSERT_EQ(GameStadiumData::Data().size(), 3u);
  EXPECT_EQ(GameStadiumData::Data()[0]->key, 10);
  EXPECT_EQ(GameStadiumData::Get("pvp_raid")->key, 10);
  EXPECT_EQ(GamePvpTypeData::Get(GameStadiumData::Get(20)->pvpType)->key, 1);
  EXPECT_EQ(GameNatureData::Find(1)->nature_color, "#ff0000");
  GameDB::Cleanup(true);
  EXPECT_EQ(GameStadiumData::Get(10), nullptr);
  EXPECT_EQ(GameNatureData::Find(1), nullptr);
}

TEST_F(Pvp, GradesOfAModeAreReadOnceGradeOneFirst) {
  tables.Open();
  const auto& grades = GamePvpData::GetRatingsByType("pvp_raid");
  ASSERT_EQ(grades.size(), 2u);
  EXPECT_EQ(grades[0]->name, "bronze");
  GameDB::Cleanup(false);
  EXPECT_EQ(&GamePvpData::GetRatingsByType("pvp_raid"), &grades);
  EXPECT_EQ(GamePvpData::GetRatingByRankNumber("pvp_raid", 2)->name, "silver");
  EXPECT_EQ(GamePvpData::GetRatingByRankNumber("pvp_raid", 3), nullptr);
  EXPECT_TRUE(GamePvpData::GetRatingsByType(NullableString()).empty());
  EXPECT_TRUE(GamePvpData::_ratings.count("pvp_raid"));
  tables.Initialize();
  EXPECT_EQ(GamePvpData::Find_Single("pvp_raid_ai", 1)->name, "ai");
  // A mode without grades is kept as empty and not read again.
  EXPECT_TRUE(GamePvpData::GetRatingsByType("none").empty());
  EXPECT_TRUE(GamePvpData::_ratings.count("none"));
}

class Rankings : public ContentRowsTest {
 protected:
  void SetUp() override {
    ContentRowsTest::SetUp();
    tables
        .Add("GameRankingCategoryData", R"([
            {"key": 30, "categoryNameKey": "c3", "order": 3, "rankKeys": [5], "rankKeyNames": ["n5"], "rankContentTypes": [50]},
            {"key": 10, "categoryNameKey": "c1", "order": 1, "rankKeys": [1, 2, 2], "rankKeyNames": ["n1", "n2", "n2b"], "rankContentTypes": [10, 20, 21]},
            {"key": 20, "categoryNameKey": "c2", "order": 2, "rankKeys": [5, 6], "rankKeyNames": ["m5"], "rankContentTypes": null}])")
        .Add("GameRankingKeyData", R"([{"key": 1, "contentType": 10}])");
  }
};

TEST_F(Rankings, CategoriesInOrderAndWhereARankKeySits) {
  EXPECT_EQ(GameRankingKeyData::Find(1), nullptr);
  tables.Open({}, true);
  const auto& rows = GameRankingCategoryData::GetCache();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0]->key, 10);
  EXPECT_EQ(*GameRankingCategoryData::GetTabNameKeys(), (std::vector<NullableString>{"c1", "c2", "c3"}));

  std::shared_ptr<GameRankKeyInfoData> info;
  ASSERT_TRUE(GameRankingCategoryData::FindByRankKeyInfo(2, info));
  EXPECT_EQ(info->_index, 0);
  EXPECT_EQ(info->_categoryKey, 10);
  EXPECT_EQ(info->_rankKeyName, "n2");
  EXPECT_EQ(info->_contentType, 20);
  // Found first in the category of the lower order; the missing parallel
  // entries read as "" and 0.
  ASSERT_TRUE(GameRankingCategoryData::FindByRankKeyInfo(6, info));
  EXPECT_EQ(info->_index, 1);
  EXPECT_EQ(info->_rankKeyName, "");
  EXPECT_EQ(info->_contentType, 0);
  EXPECT_FALSE(GameRankingCategoryData::FindByRankKeyInfo(99, info));
  EXPECT_EQ(info, nullptr);
  EXPECT_EQ(GameRankingKeyData::Find(1)->contentType, 10);

  std::shared_ptr<GameRankingCategoryData> found;
  ASSERT_TRUE(GameDB::FindByRankKey(5, found));
  EXPECT_EQ(found->key, 30);

  GameDB::Cleanup(true);
  EXPECT_FALSE(GameRankingCategoryData::GetTabNameKeys());
  tables.Initialize();
  EXPECT_EQ(GameRankingCategoryData::GetCache().size(), 3u);
  EXPECT_FALSE(GameRankingCategoryData::GetTabNameKeys());
  GameRankingCategoryData::ReadAll();
  EXPECT_EQ(GameRankingCategoryData::GetTabNameKeys()->size(), 3u);

  GameRankKeyInfoData record(1, 2, 3, "x", 4);
  EXPECT_EQ(&record.SetData(5, 6, 7, "y", 8), &record);
  EXPECT_EQ(record._rankKey, 7);
  record.Clear();
  EXPECT_EQ(record._index, -1);
  EXPECT_TRUE(record._rankKeyName.IsNull());
}

class Housing : public ContentRowsTest {};

TEST_F(Housing, CostTypesAndStructuresAreReadOnceAndShared) {
  tables
      .Add("GamePlacementCostTypeData", R"([{"key": "gold", "sort": 1}])")
      .Add("GameStructureData", R"([{"key": 5, "item_key": 500}, {"key": 6, "item_key": 600}])")
      .Add("GameItemData", R"([{"Key": 500, "model_mon": "chair", "icon": "chair_icon"}])")
      .Add("GameHousingLevelData", R"([{"level": 1}, {"level": 4}, {"level": 2}])")
      .Add("GameHousingThemeData", R"([{"key": 1}, {"key": 2}])")
      .Open();
  const auto gold = GamePlacementCostTypeData::GetByType("gold");
  ASSERT_TRUE(gold);
  EXPECT_EQ(GamePlacementCostTypeData::GetByType("silver"), nullptr);
  EXPECT_EQ(GamePlacementCostTypeData::GetByType(NullableString()), nullptr);

  const auto byItem = GameStructureData::FindByItemKey(500);
  ASSERT_TRUE(byItem);
  EXPECT_EQ(GameStructureData::FindByItemKey(999), nullptr);
  EXPECT_EQ(GameHousingLevelData::MaxLevel(), 4);
  GameDB::Cleanup(false);
  // Cached rows need no store any more.
  EXPECT_EQ(GamePlacementCostTypeData::GetByType("gold"), gold);
  EXPECT_EQ(GameStructureData::FindByKey(5), byItem);
  EXPECT_EQ(GameStructureData::FindByKey(6), nullptr);
  EXPECT_EQ(GameHousingLevelData::MaxLevel(), 4);
  tables.Initialize();
  EXPECT_EQ(byItem->GetModel(), "chair");
  EXPECT_EQ(byItem->GetIconPath(), "chair_icon.png");
  const auto noItem = GameStructureData::FindByKey(6);
  EXPECT_EQ(noItem->GetItemData(), nullptr);
  EXPECT_EQ(noItem->GetModel(), "");
  EXPECT_EQ(noItem->GetIconPath(), "");
  GameStructureData::ReadAll();
  EXPECT_EQ(GameStructureData::GetCache().size(), 2u);
  EXPECT_EQ(GameHousingThemeData::FindAll().size(), 2u);
}

TEST_F(Housing, TheHighestLevelIsAskedUntilItIsAboveZero) {
  tables.Add("GameHousingLevelData", "[]").Open();
  EXPECT_EQ(GameHousingLevelData::MaxLevel(), 0);
  EXPECT_EQ(GameHousingLevelData::_maxLevel, 0);
}

TEST_F(Housing, ObjectTabsGetAnAllTabAndABookmarkTab) {
  struct Case {
    const char* name;
    const char* rows;
    std::vector<std::pair<int, int>> tabs;  // key, filter_no in list order
    int bookmark;
  };
  const std::vector<Case> cases = {
      {"five tabs", R"([{"key": 3, "filter_no": 4}, {"key": 1, "filter_no": 2}, {"key": 2, "filter_no": 3},
                        {"key": 4, "filter_no": 5}, {"key": 5, "filter_no": 6}])",
       {{-1, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}}, 6},
      {"no tabs", "[]", {{-1, 1}, {1, 2}}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    tablebuilder::FixtureTables t;
    t.Add("SceneObjectFilterData", c.rows).Open({}, true);
    std::vector<std::pair<int, int>> tabs;
    for (const auto& row : SceneObjectFilterData::Data()) tabs.emplace_back(row->key, row->filter_no);
    EXPECT_EQ(tabs, c.tabs);
    EXPECT_EQ(SceneObjectFilterData::_bookmarkKey, c.bookmark);
    EXPECT_TRUE(SceneObjectFilterData::GetByIndex(static_cast<int>(c.tabs.size()) - 1)->IsBookMark());
    EXPECT_FALSE(SceneObjectFilterData::GetByIndex(0)->IsBookMark());
    EXPECT_EQ(SceneObjectFilterData::GetByIndex(0)->slot_icon, "qb_housing_2022_img_menu01");
    EXPECT_TRUE(SceneObjectFilterData::GetByIndex(0)->itemtype->empty());
    EXPECT_EQ(SceneObjectFilterData::GetByIndex(-1), nullptr);
    EXPECT_EQ(SceneObjectFilterData::GetByIndex(static_cast<int>(c.tabs.size())), nullptr);
    // The clear-all empties the tabs and keeps the bookmark key.
    GameDB::Cleanup(true);
    EXPECT_TRUE(SceneObjectFilterData::Data().empty());
    EXPECT_EQ(SceneObjectFilterData::_bookmarkKey, c.bookmark);
  }
}

class Guilds : public ContentRowsTest {};

TEST_F(Guilds, TheLevelOfAnExperienceStopsAtTheFirstLevelNotReached) {
  struct Case {
    const char* rows;
    std::vector<std::pair<std::int64_t, int>> levels;
  };
  const Case cases[] = {
      {R"([{"level": 2, "nextLevelExp": 100}, {"level": 1, "nextLevelExp": 0}, {"level": 3, "nextLevelExp": 300}])",
       {{0, 1}, {99, 1}, {100, 2}, {299, 2}, {300, 3}, {5000000000LL, 3}}},
      {R"([{"level": 1, "nextLevelExp": 100}, {"level": 2, "nextLevelExp": 300}])", {{50, 0}}},
      {"[]", {{50, 0}}},
  };
  for (const Case& c : cases) {
    tablebuilder::FixtureTables t;
    t.Add("GameGuildLevelData", c.rows).Open({}, true);
    for (const auto& [exp, level] : c.levels) EXPECT_EQ(GameGuildLevelData::GetGuildLevelByExp(exp), level) << exp;
  }
  EXPECT_EQ(GameGuildLevelData::Count(), 0);
}

TEST_F(Guilds, EmblemsAndAbilitiesByTheirHashedKeys) {
  EXPECT_EQ(GameGuildEmblemObjectData::KeyText(UIGuildEmblemObjectType::Pattern, 12), "Pattern_12");
  EXPECT_EQ(GameGuildEmblemObjectData::KeyText(static_cast<UIGuildEmblemObjectType>(9), 1), "9_1");
  EXPECT_EQ(GameGuildEmblemObjectData::MakeHash(UIGuildEmblemObjectType::Shape, 3),
            GameGuildEmblemColorData::MakeHashKey(UIGuildEmblemObjectType::Shape, 3));
  EXPECT_EQ(GameGuildAbilityGroup::MakeHashKey(1001, 3), LegacyStringHash::Get("1001_3"));
  tables
      .Add("GameGuildEmblemObjectData", R"([{"uniqueKey": "Shape_3", "type": 1, "key": 3}, {"uniqueKey": "Shape_4", "type": 1, "key": 4},
                                           {"uniqueKey": "Symbol_1", "type": 3, "key": 1}])")
      .Add("GameGuildEmblemColorData", R"([{"uniqueKey": "Pattern_2", "type": 2}])")
      .Add("GameGuildAbilityGroup", R"([{"uniqueKey": "1001_1", "key": 1001, "group_lv": 1, "stat_01": 11, "stat_05": 15},
                                       {"uniqueKey": "1001_2", "key": 1001, "group_lv": 2}])")
      .Add("GameGuildAttendanceData", R"([{"index": 1, "attendanceRewardKey": 7}, {"index": 2, "attendanceRewardKey": 7}])")
      .Open({}, true);
  EXPECT_EQ(GameGuildEmblemObjectData::Find(UIGuildEmblemObjectType::Shape).size(), 2u);
  EXPECT_TRUE(GameGuildEmblemObjectData::Find(UIGuildEmblemObjectType::Pattern).empty());
  EXPECT_EQ(GameGuildEmblemObjectData::Find(UIGuildEmblemObjectType::Symbol, 1)->key, 1);
  EXPECT_EQ(GameGuildEmblemColorData::Find(UIGuildEmblemObjectType::Pattern, 2)->type, 2);
  EXPECT_EQ(GameGuildEmblemColorData::Find(UIGuildEmblemObjectType::Pattern).size(), 1u);
  EXPECT_EQ(GameGuildAbilityGroup::GetCount(1001), 2);
  EXPECT_EQ(GameGuildAbilityGroup::GetCount(1002), 0);
  EXPECT_EQ(GameGuildAbilityGroup::GetSkillKey(1001, 0, 1), 11);
  EXPECT_EQ(GameGuildAbilityGroup::GetSkillKey(1001, 4, 1), 15);
  EXPECT_EQ(GameGuildAbilityGroup::GetSkillKey(1001, 5, 1), -1);
  EXPECT_EQ(GameGuildAbilityGroup::GetSkillKey(1001, -1, 1), -1);
  EXPECT_EQ(GameGuildAbilityGroup::GetSkillKey(1001, 0, 3), -1);
  EXPECT_EQ(GameGuildAttendanceData::GetGuildAttRewardKeyList(), (std::vector<std::int32_t>{7, 7}));
  EXPECT_EQ(GameGuildAttendanceData::GetCache().size(), 2u);
  GameDB::Cleanup(true);
  EXPECT_EQ(GameGuildAttendanceData::GetCache().size(), 2u);
}

class CreatorCodes : public ContentRowsTest {
 protected:
  void SetUp() override {
    ContentRowsTest::SetUp();
    tables
        .Add("GameInfluencerData", R"([
            {"key": 1, "sponCode": "MIREL", "creatorNickname": "a"},
            {"key": 2, "sponCode": "x' OR '1'='1", "creatorNickname": "b"},
            {"key": 3, "sponCode": "c%", "creatorNickname": "c"}])")
        .Open();
  }
};

TEST_F(CreatorCodes, CodesAreMatchedExactlyAndKnownCodesAreRemembered) {
  EXPECT_FALSE(GameInfluencerData::HasSponCode(""));
  EXPECT_FALSE(GameInfluencerData::HasSponCode(NullableString()));
  EXPECT_EQ(GameInfluencerData::FindBySponCode(""), nullptr);
  EXPECT_TRUE(GameInfluencerData::HasSponCode("MIREL"));
  EXPECT_FALSE(GameInfluencerData::HasSponCode("mirel"));
  EXPECT_FALSE(GameInfluencerData::HasSponCode("nobody"));
  EXPECT_FALSE(GameInfluencerData::_sponCodeHashSet.count("nobody"));
  GameDB::Cleanup(false);
  EXPECT_TRUE(GameInfluencerData::HasSponCode("MIREL"));
  tables.Initialize();

  // Typed codes are values, never part of the query: quotes and wildcards
  // match only a code written with them.
  EXPECT_EQ(GameInfluencerData::FindBySponCode("x' OR '1'='1")->key, 2);
  EXPECT_EQ(GameInfluencerData::FindBySponCode("' OR ''='"), nullptr);
  EXPECT_EQ(GameInfluencerData::FindBySponCode("c_"), nullptr);
  EXPECT_EQ(GameInfluencerData::FindBySponCode("%"), nullptr);
  const auto a = GameInfluencerData::FindBySponCode("MIREL");
  EXPECT_TRUE(GameInfluencerData::HasSponCode("c%"));
  EXPECT_EQ(a->key, 3);
}

TEST_F(CreatorCodes, TheFullListIsCachedAndAListHandedOutSurvivesTheClear) {
  GameInfluencerData::ConstList first;
  ASSERT_TRUE(GameInfluencerData::FindAll(first));
  ASSERT_EQ(first.size(), 3u);
  GameInfluencerData::ConstList second;
  ASSERT_TRUE(GameInfluencerData::FindAll(second));
  EXPECT_EQ(second, first);
  GameDB::Cleanup(true);
  EXPECT_TRUE(GameInfluencerData::_cachedData.Rows().empty());
  EXPECT_EQ(first.size(), 3u);
}

}  // namespace
