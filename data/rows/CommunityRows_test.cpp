// Party board, collections, pictorial book, PK and PvP.

#include <gtest/gtest.h>

#include "data/rows/testing/ContentRowsTestSupport.h"
#include "data/store/GameDB.h"
#include "data/store/RecordCodec.h"
#include "data/store/RecordReader.h"
#include "data/store/RecordWriter.h"
#include "data/strings/GameStringData.h"
#include "data/strings/GameStringData_Kor.h"
#include "data/tables/GameCollectionCategoryData.h"
#include "data/tables/GameCollectionFilterStatData.h"
#include "data/tables/GameCollectionListData.h"
#include "data/tables/GameCollectionSortData.h"
#include "data/tables/GameDungeonListData.h"
#include "data/tables/GameNatureData.h"
#include "data/tables/GamePartyBoardData.h"
#include "data/tables/GamePictorialFilterData.h"
#include "data/tables/GamePictorialGroupData.h"
#include "data/tables/GamePictorialItemRegistRarityData.h"
#include "data/tables/GamePictorialMonsterKillData.h"
#include "data/tables/GamePictorialMonsterMaxFloorData.h"
#include "data/tables/GamePvpData.h"
#include "data/tables/GamePvpTypeData.h"
#include "data/tables/GameStadiumData.h"

namespace {

using contentrows::ContentRowsTest;

// Fixture with names that are not unique: dungeons 2 and 3 share "d_a", and board rows 2 and 3
// share "t_two". Lookups by name therefore have to choose a row.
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
    // The English texts are added before Open, since the preload started there reads the tables as
    // they are at that moment.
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
  // An unknown group gives null and not an empty list, so callers must check before they use it.
  EXPECT_EQ(GameDungeonListData::GetDungeonListByGroup(9), nullptr);
  // Dungeons 2 and 3 are both called "Cave", and the first in store order answers. The search goes
  // by the displayed name, so the text key "d_a" finds nothing.
  EXPECT_EQ(GameDungeonListData::FindByName("Cave")->key, 2);
  EXPECT_EQ(GameDungeonListData::FindByName("d_a"), nullptr);
  // Reading again keeps every row once.
  GameDungeonListData::ReadAll();
  EXPECT_EQ(GameDungeonListData::GetDungeonListByGroup(5)->size(), 2u);
}

TEST_F(PartyBoard, ContentNamesFollowTheCurrentLanguage) {
  // A name used by two rows is listed twice, which keeps one entry for each row.
  EXPECT_EQ(GamePartyBoardData::Type1Texts(), (std::vector<std::string>{"One", "Two", "Two"}));
  EXPECT_EQ(GamePartyBoardData::FindByName("Two")->key, 2);
  // Row 3 can't be reached by its name, because row 2 answers first, but its key still finds it.
  EXPECT_EQ(GamePartyBoardData::Find(3)->type_1, "dungeon");
  // Only the language changes here and no table is read again, so the names have to follow the
  // language in force at the time of the call.
  GameStringData::_currentLanguage = LanguageType::KOR;
  // The listed names and the names FindByName matches stay the same.
  EXPECT_EQ(GamePartyBoardData::Type1Texts(), (std::vector<std::string>{"하나", "둘", "둘"}));
  EXPECT_EQ(GamePartyBoardData::FindByName("하나")->key, 1);
  GameDB::Cleanup(true);
  EXPECT_TRUE(GamePartyBoardData::Type1Texts().empty());
  // The full cleanup empties the party board rows but leaves the dungeon groups in place.
  EXPECT_NE(GameDungeonListData::GetDungeonListByGroup(5), nullptr);
}

// Fixture in which the order column disagrees with the store order, so that sorted and unsorted
// answers differ. One category name is null.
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
  // Empty and null names are turned away before the cache is filled, as the empty cache below
  // shows. The row with the null category is not found this way.
  EXPECT_EQ(GameCollectionCategoryData::Find(""), nullptr);
  EXPECT_EQ(GameCollectionCategoryData::Find(NullableString()), nullptr);
  EXPECT_TRUE(GameCollectionCategoryData::_cachedData.Rows().empty());
  // The first call reads and sorts the rows: "servant" has order 1 and moves ahead of "item" with
  // order 2. Later calls return the same list, as the equal address shows.
  const auto& rows = GameCollectionCategoryData::GetCache();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0]->category, "servant");
  EXPECT_EQ(&GameCollectionCategoryData::GetCache(), &rows);
  EXPECT_EQ(GameCollectionCategoryData::Find("item")->key, 1);
  EXPECT_EQ(GameCollectionCategoryData::Find("Item"), nullptr);
  // FindAll keeps the store order, so key 1 comes first here although its order is 2.
  EXPECT_EQ(GameCollectionCategoryData::FindAll()[0]->key, 1);

  EXPECT_EQ(GameCollectionSortData::GetCache()[0]->key, 11);
  EXPECT_EQ(GameCollectionSortData::Find(10)->sort, "b");
  GameDB::Cleanup(true);
  EXPECT_TRUE(GameCollectionSortData::_cachedData.Rows().empty());
  // The cleanup closed the store as well, so it must be opened again before the cache can be
  // refilled.
  tables.Initialize();
  EXPECT_EQ(GameCollectionSortData::Find(10)->sort, "b");
  EXPECT_EQ(GameCollectionFilterStatData::FindAll().size(), 2u);
  EXPECT_EQ(GameCollectionFilterStatData::FindAll(2).size(), 1u);
}

TEST_F(Collections, EntriesAreFoundByTheirTextKeyAndAnsweredAgainWithoutTheStore) {
  // The text is "clt_", the collection key, "_" and the order, with no padding and with the sign
  // kept.
  EXPECT_EQ(GameCollectionListData::KeyText(3, 12), "clt_3_12");
  EXPECT_EQ(GameCollectionListData::KeyText(-1, 0), "clt_-1_0");
  // Nothing read yet: the blank shared row is no entry (0, 0).
  EXPECT_EQ(GameCollectionListData::FindSingle(0, 0), nullptr);
  EXPECT_EQ(GameCollectionListData::FindSingle(3, 12)->item_key, 200);
  EXPECT_EQ(GameCollectionListData::FindSingle(-1, 0)->item_key, 300);
  const auto first = GameCollectionListData::FindSingle(3, 1);
  ASSERT_TRUE(first);
  // With the store closed, only the entry read last, (3, 1), can still be answered, and with the
  // same object. Entry (3, 12) was found earlier but has been replaced since, so it gives null.
  GameDB::Cleanup(false);
  EXPECT_EQ(GameCollectionListData::FindSingle(3, 1), first);
  EXPECT_EQ(GameCollectionListData::FindSingle(3, 12), nullptr);
}

// Fixture that adds its tables without opening them, so that each test chooses whether to preload.
// The kill rows are stored as ranks 3, 1, 2 to show that the ladder is sorted by its order column.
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
  // A ladder that does not exist has the top rank 0.
  EXPECT_EQ(GamePictorialMonsterKillData::GetMonsterMaxRank(9, 2, 1), 0);
  EXPECT_TRUE(GamePictorialMonsterKillData::IsCurMaxRank(1, 2, 1, 3));
  EXPECT_FALSE(GamePictorialMonsterKillData::IsCurMaxRank(1, 2, 0, 1));
  // The next rank above 2 needs 30 kills. Rank 3 is the top, and -1 says that nothing follows.
  EXPECT_EQ(GamePictorialMonsterKillData::GetMonsterNextKillCount(1, 2, 1, 2), 30);
  EXPECT_EQ(GamePictorialMonsterKillData::GetMonsterNextKillCount(1, 2, 1, 3), -1);
  struct Case {
    int kills;
    int rank;
  };
  // The kill counts of the ranks add up: 10, then 10 + 20 = 30, then 30 + 30 = 60. So 29 kills are
  // still rank 1, 30 reach rank 2 and 60 reach rank 3. The answer never goes below 1, even for 0
  // kills, nor above the top.
  for (const Case& c : {Case{0, 1}, Case{29, 1}, Case{30, 2}, Case{59, 2}, Case{60, 3}, Case{500, 3}}) {
    EXPECT_EQ(GamePictorialMonsterKillData::GetMonsterOrderByKillCount(1, 2, 1, c.kills), c.rank) << c.kills;
  }
  // The kills used up by the ranks so far are subtracted: at rank 2 that is 45 - (10 + 20) = 15,
  // and at rank 0 nothing is taken off. The result is not held at zero, so 5 kills at rank 1 give
  // 5 - 10 = -5.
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
  // Groups 10 and 11 both match "weapon", and the first in the store is returned.
  EXPECT_EQ(GamePictorialGroupData::FindSort1_Single("weapon")->group_key, 10);
  EXPECT_EQ(GamePictorialGroupData::FindSort2_Single("bow")->group_key, 11);
  EXPECT_EQ(GamePictorialGroupData::FindTabSort_Single("equip", "weapon")->group_key, 10);
  EXPECT_EQ(GamePictorialGroupData::FindTabSort1Sort2_Single("equip", "weapon", "bow")->group_key, 11);
  // "elf" exists, but only under the servant tab. All three conditions have to hold in the same
  // row.
  EXPECT_EQ(GamePictorialGroupData::FindTabSort1Sort2_Single("equip", "elf", "bow"), nullptr);
  // This row comes from the finder without "_Single", so the "_Single" call after it, which finds
  // group 20, must not write over it.
  const auto kept = GamePictorialGroupData::FindSort1("weapon");
  GamePictorialGroupData::FindSort2_Single("a");
  EXPECT_EQ(kept->group_key, 10);
  EXPECT_EQ(GamePictorialGroupData::FindByTab("equip")->group_key, 10);
  EXPECT_EQ(GamePictorialGroupData::FindAll().size(), 3u);

  EXPECT_EQ(GamePictorialFilterData::Find(1)->filter_string, "f1");
  EXPECT_EQ(GamePictorialMonsterMaxFloorData::FindByTTower(1)->max_floor, 9);
  // The full cleanup also empties the lists that the preload filled.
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
  // The slots are changed after the first call to show that the list is not derived again: it
  // stays at 3 and 4, in the same place in memory.
  row->rank_slot_array = std::vector<std::int32_t>{9};
  EXPECT_EQ(&row->RegistableRarityList(), &list);
  EXPECT_EQ(row->RegistableRarityList(), (std::vector<std::int32_t>{3, 4}));
  // Read into the same row again, the list follows the new row.
  ASSERT_TRUE(GamePictorialItemRegistRarityData::Find(101, row));
  // Null slots give an empty list, and the 3 and 4 of the previous row are gone.
  EXPECT_EQ(row->RegistableRarityList(), std::vector<std::int32_t>{});
  EXPECT_FALSE(GamePictorialItemRegistRarityData::Find(999, row));
  // A failed Find leaves the row as it was, still with key 101, so the result has to be checked.
  EXPECT_EQ(row->table_key, 101);

  // FindAll appends to the list it is given: the one row already there plus the two of group 10
  // make three.
  GamePictorialItemRegistRarityData::List rows = {row};
  EXPECT_TRUE(GamePictorialItemRegistRarityData::FindAll(10, rows));
  EXPECT_EQ(rows.size(), 3u);
}

// A stored row whose registrable list differs from its slots.
std::vector<std::uint8_t> RegistRecord(const record::Array<std::int32_t>& stored) {
  RecordWriter w;
  // The record begins with its member count. The two numbers, the slots and the stored list follow
  // in the order in which Deserialize reads them.
  w.WriteByte(4);
  w.WriteInt32(7);
  w.WriteInt32(10);
  record::WriteArray<std::int32_t>(w, std::vector<std::int32_t>{1, 2});
  record::WriteArray<std::int32_t>(w, stored);
  return w.Take();
}

TEST(PictorialRecords, AReadIntoARowTakesTheStoredRegistrableListAndANewRowDerivesIt) {
  // Two records are tried, one with a stored list that differs from the slots and one whose stored
  // list is null.
  for (const record::Array<std::int32_t>& stored :
       {record::Array<std::int32_t>(std::vector<std::int32_t>{5}), record::Array<std::int32_t>()}) {
    const std::vector<std::uint8_t> bytes = RegistRecord(stored);
    // Reading into an existing row takes the stored list. If that is null, the list falls back to
    // the slots, 1 and 2.
    const std::vector<std::int32_t> intoRow = stored ? *stored : std::vector<std::int32_t>{1, 2};
    // A reader moves forward as it reads, so each of the two reads gets its own over the same
    // bytes.
    RecordReader intoReader(bytes.data(), bytes.size());
    auto row = std::make_shared<GamePictorialItemRegistRarityData>();
    GamePictorialItemRegistRarityData::Deserialize(intoReader, row);
    EXPECT_EQ(row->RegistableRarityList(), intoRow);
    // A read that makes the row itself drops the stored list.
    RecordReader newReader(bytes.data(), bytes.size());
    // The null pointer makes Deserialize create the row. Its list then comes from the slots in
    // both cases, even where 5 was stored.
    GamePictorialItemRegistRarityData::Ptr made;
    GamePictorialItemRegistRarityData::Deserialize(newReader, made);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->RegistableRarityList(), (std::vector<std::int32_t>{1, 2}));
  }
}

// Fixture whose stadiums and grades are stored out of order, so that sorting shows. The tables are
// left unopened because one test needs the preload and the other must do without it.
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
  // Before the preload there is nothing to find, and asking early is answered with null.
  EXPECT_EQ(GamePvpTypeData::Get("pvp_raid"), nullptr);
  tables.Open({}, true);
  EXPECT_TRUE(GamePvpTypeData::Get("pvp_raid")->isRetry());
  // A retryOn of 2 is not a retry, so the flag can't be read as "anything but zero".
  EXPECT_FALSE(GamePvpTypeData::Get(2)->isRetry());
  // A null name finds the mode whose own name is null. The collection categories differ in this:
  // they refuse a null name.
  EXPECT_EQ(GamePvpTypeData::Get(NullableString())->key, 2);
  ASSERT_EQ(GameStadiumData::Data().size(), 3u);
  // The rows are sorted by key, 10, 20, 30, although 30 is stored first. That makes 10 the answer
  // for "pvp_raid", which stadium 20 shares.
  EXPECT_EQ(GameStadiumData::Data()[0]->key, 10);
  EXPECT_EQ(GameStadiumData::Get("pvp_raid")->key, 10);
  EXPECT_EQ(GamePvpTypeData::Get(GameStadiumData::Get(20)->pvpType)->key, 1);
  EXPECT_EQ(GameNatureData::Find(1)->nature_color, "#ff0000");
  GameDB::Cleanup(true);
  EXPECT_EQ(GameStadiumData::Get(10), nullptr);
  EXPECT_EQ(GameNatureData::Find(1), nullptr);
}

TEST_F(Pvp, GradesOfAModeAreReadOnceGradeOneFirst) {
  // The store is opened without a preload, so the grades are read when a mode is first asked for.
  tables.Open();
  const auto& grades = GamePvpData::GetRatingsByType("pvp_raid");
  ASSERT_EQ(grades.size(), 2u);
  EXPECT_EQ(grades[0]->name, "bronze");
  // With the store closed, the same list at the same address proves that the grades come from
  // memory.
  GameDB::Cleanup(false);
  EXPECT_EQ(&GamePvpData::GetRatingsByType("pvp_raid"), &grades);
  EXPECT_EQ(GamePvpData::GetRatingByRankNumber("pvp_raid", 2)->name, "silver");
  // A rank past the last grade gives null, while an unknown or null mode gives an empty list.
  EXPECT_EQ(GamePvpData::GetRatingByRankNumber("pvp_raid", 3), nullptr);
  EXPECT_TRUE(GamePvpData::GetRatingsByType(NullableString()).empty());
  EXPECT_TRUE(GamePvpData::_ratings.count("pvp_raid"));
  // The mode "pvp_raid_ai" has not been read yet, so the store has to be open again for it.
  tables.Initialize();
  EXPECT_EQ(GamePvpData::Find_Single("pvp_raid_ai", 1)->name, "ai");
  // A mode without grades is kept as empty and not read again.
  EXPECT_TRUE(GamePvpData::GetRatingsByType("none").empty());
  EXPECT_TRUE(GamePvpData::_ratings.count("none"));
}

}  // namespace
