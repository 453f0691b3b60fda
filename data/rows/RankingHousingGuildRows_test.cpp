// Rankings, housing, guilds and creator codes.

#include <gtest/gtest.h>

#include "data/rows/testing/ContentRowsTestSupport.h"
#include "data/store/GameDB.h"
#include "data/store/LegacyStringHash.h"
#include "data/tables/GameGuildAbilityGroup.h"
#include "data/tables/GameGuildAttendanceData.h"
#include "data/tables/GameGuildEmblemColorData.h"
#include "data/tables/GameGuildEmblemObjectData.h"
#include "data/tables/GameGuildLevelData.h"
#include "data/tables/GameHousingLevelData.h"
#include "data/tables/GameHousingThemeData.h"
#include "data/tables/GameInfluencerData.h"
#include "data/tables/GameItemData.h"
#include "data/tables/GamePlacementCostTypeData.h"
#include "data/tables/GameRankingCategoryData.h"
#include "data/tables/GameRankingKeyData.h"
#include "data/tables/GameStructureData.h"
#include "data/tables/SceneObjectFilterData.h"

namespace {

using contentrows::ContentRowsTest;

// The categories are added out of order, and rank key 5 sits in two of them, so tests can tell the
// store's order from the sorted one. Names and content types belong to the rank key at the same
// position. The tables are not opened here, so that a test can look at them closed first.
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
  // Before the tables are opened a lookup answers null.
  EXPECT_EQ(GameRankingKeyData::Find(1), nullptr);
  // After this opening the tab names are ready without a call of ReadAll, unlike after the plain
  // Initialize further down.
  tables.Open({}, true);
  const auto& rows = GameRankingCategoryData::GetCache();
  ASSERT_EQ(rows.size(), 3u);
  // The cache is sorted by order, so key 10 with order 1 comes first although it was added second.
  EXPECT_EQ(rows[0]->key, 10);
  EXPECT_EQ(*GameRankingCategoryData::GetTabNameKeys(), (std::vector<NullableString>{"c1", "c2", "c3"}));

  std::shared_ptr<GameRankKeyInfoData> info;
  // Rank key 2 stands twice in category 10, at positions 1 and 2. The first one counts, which
  // gives "n2" and 20, not "n2b" and 21.
  ASSERT_TRUE(GameRankingCategoryData::FindByRankKeyInfo(2, info));
  // _index is the place of the category in the sorted list, not the position of the rank key,
  // which would be 1 here.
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
  // A miss sets the result to null, so the record found for rank key 6 cannot be mistaken for an
  // answer.
  EXPECT_EQ(info, nullptr);
  EXPECT_EQ(GameRankingKeyData::Find(1)->contentType, 10);

  std::shared_ptr<GameRankingCategoryData> found;
  ASSERT_TRUE(GameDB::FindByRankKey(5, found));
  // Rank key 5 is in categories 30 and 20. This lookup answers 30, the row added first, while the
  // sorted cache has 20 ahead of it.
  EXPECT_EQ(found->key, 30);

  GameDB::Cleanup(true);
  EXPECT_FALSE(GameRankingCategoryData::GetTabNameKeys());
  tables.Initialize();
  // GetCache refills the rows on demand once the store is open again, but it does not rebuild the
  // tab names; only ReadAll brings those back.
  EXPECT_EQ(GameRankingCategoryData::GetCache().size(), 3u);
  EXPECT_FALSE(GameRankingCategoryData::GetTabNameKeys());
  GameRankingCategoryData::ReadAll();
  EXPECT_EQ(GameRankingCategoryData::GetTabNameKeys()->size(), 3u);

  GameRankKeyInfoData record(1, 2, 3, "x", 4);
  // SetData returns the record itself, so calls can be chained.
  EXPECT_EQ(&record.SetData(5, 6, 7, "y", 8), &record);
  EXPECT_EQ(record._rankKey, 7);
  record.Clear();
  // A cleared record has -1 here because 0 is a valid place, that of the first category.
  EXPECT_EQ(record._index, -1);
  EXPECT_TRUE(record._rankKeyName.IsNull());
}

class Housing : public ContentRowsTest {};

TEST_F(Housing, CostTypesAndStructuresAreReadOnceAndShared) {
  // Structure 6 names item 600, which has no item row, and the highest housing level is not the
  // last one listed.
  tables
      .Add("GamePlacementCostTypeData", R"([{"key": "gold", "sort": 1}])")
      .Add("GameStructureData", R"([{"key": 5, "item_key": 500}, {"key": 6, "item_key": 600}])")
      .Add("GameItemData", R"([{"Key": 500, "model_mon": "chair", "icon": "chair_icon"}])")
      .Add("GameHousingLevelData", R"([{"level": 1}, {"level": 4}, {"level": 2}])")
      .Add("GameHousingThemeData", R"([{"key": 1}, {"key": 2}])")
      .Open();
  // The lookups up to the cleanup also fill the caches that the closed store is tested against.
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
  // The row was cached by the lookup on its item key and is found here by its own key, so both
  // lookups share one cache.
  EXPECT_EQ(GameStructureData::FindByKey(5), byItem);
  // Structure 6 was not read while the store was open, so there is nothing to answer with.
  EXPECT_EQ(GameStructureData::FindByKey(6), nullptr);
  EXPECT_EQ(GameHousingLevelData::MaxLevel(), 4);
  tables.Initialize();
  EXPECT_EQ(byItem->GetModel(), "chair");
  EXPECT_EQ(byItem->GetIconPath(), "chair_icon.png");
  // The miss while the store was closed is not remembered: the same key is found now.
  const auto noItem = GameStructureData::FindByKey(6);
  EXPECT_EQ(noItem->GetItemData(), nullptr);
  EXPECT_EQ(noItem->GetModel(), "");
  // Without an item the path is empty, not a bare ".png".
  EXPECT_EQ(noItem->GetIconPath(), "");
  GameStructureData::ReadAll();
  // Both structures were cached one by one before; reading the whole table must not list them
  // twice.
  EXPECT_EQ(GameStructureData::GetCache().size(), 2u);
  EXPECT_EQ(GameHousingThemeData::FindAll().size(), 2u);
}

TEST_F(Housing, TheHighestLevelIsAskedUntilItIsAboveZero) {
  tables.Add("GameHousingLevelData", "[]").Open();
  EXPECT_EQ(GameHousingLevelData::MaxLevel(), 0);
  // A maximum left over from another table would show here, because the value outlives
  // Cleanup(false).
  EXPECT_EQ(GameHousingLevelData::_maxLevel, 0);
}

TEST_F(Housing, ObjectTabsGetAnAllTabAndABookmarkTab) {
  // The expected list includes the two added tabs. The first always has key -1 and filter_no 1;
  // the bookmark tab comes last, with key 6 and filter_no 7 after five rows, and key 1 and
  // filter_no 2 after none.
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
    // Each case opens its own tables, which loads the tabs again from that case's rows.
    tablebuilder::FixtureTables t;
    t.Add("SceneObjectFilterData", c.rows).Open({}, true);
    std::vector<std::pair<int, int>> tabs;
    for (const auto& row : SceneObjectFilterData::Data()) tabs.emplace_back(row->key, row->filter_no);
    EXPECT_EQ(tabs, c.tabs);
    EXPECT_EQ(SceneObjectFilterData::_bookmarkKey, c.bookmark);
    EXPECT_TRUE(SceneObjectFilterData::GetByIndex(static_cast<int>(c.tabs.size()) - 1)->IsBookMark());
    EXPECT_FALSE(SceneObjectFilterData::GetByIndex(0)->IsBookMark());
    EXPECT_EQ(SceneObjectFilterData::GetByIndex(0)->slot_icon, "qb_housing_2022_img_menu01");
    // The added tab has a list of item types that is present but empty, so readers can go through
    // it without a null check.
    EXPECT_TRUE(SceneObjectFilterData::GetByIndex(0)->itemtype->empty());
    EXPECT_EQ(SceneObjectFilterData::GetByIndex(-1), nullptr);
    // An index equal to the size is already out of range and gives null, as -1 does.
    EXPECT_EQ(SceneObjectFilterData::GetByIndex(static_cast<int>(c.tabs.size())), nullptr);
    // The clear-all empties the tabs and keeps the bookmark key.
    GameDB::Cleanup(true);
    EXPECT_TRUE(SceneObjectFilterData::Data().empty());
    // The key 6 kept from the first case gives way to 1 when the second case loads its own rows.
    EXPECT_EQ(SceneObjectFilterData::_bookmarkKey, c.bookmark);
  }
}

class Guilds : public ContentRowsTest {};

TEST_F(Guilds, TheLevelOfAnExperienceStopsAtTheFirstLevelNotReached) {
  // Despite its name, nextLevelExp is the experience at which the row's own level is reached: with
  // 100 on level 2, 99 gives level 1 and 100 gives level 2.
  struct Case {
    const char* rows;
    std::vector<std::pair<std::int64_t, int>> levels;
  };
  // The first table is out of order, so the walk depends on sorting by level. Its last value does
  // not fit in 32 bits and stays at the top level. In the second table 50 is below the 100 of
  // level 1, which gives 0, the same answer as for an empty table.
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
  // The last case has no rows, so none of the earlier cases may still be counted.
  EXPECT_EQ(GameGuildLevelData::Count(), 0);
}

TEST_F(Guilds, EmblemsAndAbilitiesByTheirHashedKeys) {
  EXPECT_EQ(GameGuildEmblemObjectData::KeyText(UIGuildEmblemObjectType::Pattern, 12), "Pattern_12");
  // A type without a name is written as its number.
  EXPECT_EQ(GameGuildEmblemObjectData::KeyText(static_cast<UIGuildEmblemObjectType>(9), 1), "9_1");
  // Emblem objects and colors hash the same type and key alike.
  EXPECT_EQ(GameGuildEmblemObjectData::MakeHash(UIGuildEmblemObjectType::Shape, 3),
            GameGuildEmblemColorData::MakeHashKey(UIGuildEmblemObjectType::Shape, 3));
  // The hashed text is the ability key and the group level joined by an underscore, the form of
  // uniqueKey in the rows below.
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
  // The one Pattern row belongs to the color table; the object table must not answer with it.
  EXPECT_TRUE(GameGuildEmblemObjectData::Find(UIGuildEmblemObjectType::Pattern).empty());
  EXPECT_EQ(GameGuildEmblemObjectData::Find(UIGuildEmblemObjectType::Symbol, 1)->key, 1);
  EXPECT_EQ(GameGuildEmblemColorData::Find(UIGuildEmblemObjectType::Pattern, 2)->type, 2);
  EXPECT_EQ(GameGuildEmblemColorData::Find(UIGuildEmblemObjectType::Pattern).size(), 1u);
  EXPECT_EQ(GameGuildAbilityGroup::GetCount(1001), 2);
  EXPECT_EQ(GameGuildAbilityGroup::GetCount(1002), 0);
  EXPECT_EQ(GameGuildAbilityGroup::GetSkillKey(1001, 0, 1), 11);
  // The second argument counts the stat fields from 0, so 4 reads stat_05. An index outside 0 to
  // 4, or a level without a row, gives -1.
  EXPECT_EQ(GameGuildAbilityGroup::GetSkillKey(1001, 4, 1), 15);
  EXPECT_EQ(GameGuildAbilityGroup::GetSkillKey(1001, 5, 1), -1);
  EXPECT_EQ(GameGuildAbilityGroup::GetSkillKey(1001, -1, 1), -1);
  EXPECT_EQ(GameGuildAbilityGroup::GetSkillKey(1001, 0, 3), -1);
  // The list has one entry per attendance row, so equal reward keys are kept.
  EXPECT_EQ(GameGuildAttendanceData::GetGuildAttRewardKeyList(), (std::vector<std::int32_t>{7, 7}));
  EXPECT_EQ(GameGuildAttendanceData::GetCache().size(), 2u);
  GameDB::Cleanup(true);
  // This cache still answers after the clear-all with no Initialize in between, unlike the ranking
  // tab names.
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
  // An empty or a null code counts as unknown.
  EXPECT_FALSE(GameInfluencerData::HasSponCode(""));
  EXPECT_FALSE(GameInfluencerData::HasSponCode(NullableString()));
  EXPECT_EQ(GameInfluencerData::FindBySponCode(""), nullptr);
  EXPECT_TRUE(GameInfluencerData::HasSponCode("MIREL"));
  EXPECT_FALSE(GameInfluencerData::HasSponCode("mirel"));
  EXPECT_FALSE(GameInfluencerData::HasSponCode("nobody"));
  // Only codes that were found are remembered, so mistyped codes do not make the set grow.
  EXPECT_FALSE(GameInfluencerData::_sponCodeHashSet.count("nobody"));
  GameDB::Cleanup(false);
  // The store is closed here, so the answer comes from the remembered codes.
  EXPECT_TRUE(GameInfluencerData::HasSponCode("MIREL"));
  tables.Initialize();

  // Typed codes are values, never part of the query: quotes and wildcards
  // match only a code written with them.
  EXPECT_EQ(GameInfluencerData::FindBySponCode("x' OR '1'='1")->key, 2);
  EXPECT_EQ(GameInfluencerData::FindBySponCode("' OR ''='"), nullptr);
  // As a pattern "c_" would match the stored "c%"; as an exact value it matches nothing.
  EXPECT_EQ(GameInfluencerData::FindBySponCode("c_"), nullptr);
  EXPECT_EQ(GameInfluencerData::FindBySponCode("%"), nullptr);
  const auto a = GameInfluencerData::FindBySponCode("MIREL");
  EXPECT_TRUE(GameInfluencerData::HasSponCode("c%"));
  // Single lookups share one row. It was filled for "MIREL" with key 1, and HasSponCode then read
  // "c%" into it, so the caller's pointer now shows key 3. Copy the row to keep it past the next
  // lookup.
  EXPECT_EQ(a->key, 3);
}

TEST_F(CreatorCodes, TheFullListIsTheCacheItselfAndGoesWithTheClear) {
  const GameInfluencerData::ConstList* first = nullptr;
  ASSERT_TRUE(GameInfluencerData::FindAll(first));
  ASSERT_TRUE(first);
  ASSERT_EQ(first->size(), 3u);
  const GameInfluencerData::ConstList* second = nullptr;
  ASSERT_TRUE(GameInfluencerData::FindAll(second));
  EXPECT_EQ(second, first);
  // The second call must not append the rows again to the list it shares.
  EXPECT_EQ(second->size(), 3u);
  GameDB::Cleanup(true);
  // The pointer stays usable after the clear because the list is emptied, not replaced.
  EXPECT_TRUE(first->empty());
  tables.Initialize();
  const GameInfluencerData::ConstList* third = nullptr;
  ASSERT_TRUE(GameInfluencerData::FindAll(third));
  // The same list is filled again, so a reader that kept the first pointer sees the new rows
  // without asking.
  EXPECT_EQ(third, first);
  EXPECT_EQ(third->size(), 3u);
}

}  // namespace
