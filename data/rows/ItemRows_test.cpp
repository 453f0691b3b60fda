/*
 * Checks the cached item lookup and the item helpers, then the smaller tables beside them:
 * rarities, elements, dyes and drop presentation. Each test adds JSON rows to the fixture's
 * tables, opens them and asks the row classes' static lookups. The classes differ in who holds a
 * result: item rows stay in a cache per key, rarity rows are preloaded as a list, elements refill
 * one shared row, and dyes are made anew on each call. Pool counts and answers after a miss depend
 * on the lookups before them, so the order of the steps matters.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "data/rows/testing/ItemRows.h"
#include "data/store/GameDB.h"
#include "data/tables/GameDyeData.h"
#include "data/tables/GameElementData.h"
#include "data/tables/GameItemData.h"
#include "data/tables/GameItemDropActData.h"
#include "data/tables/GameItemShortCutInfo.h"
#include "data/tables/GameRarityData.h"
#include "data/tables/GameStringData_Eng.h"
#include "tools/tablebuilder/FixtureTables.h"

namespace {

using Ints = std::vector<std::int32_t>;

// Row 1 feeds most of the helpers, row 2 holds the texts and entries that count as empty, and row
// 3 leaves out most members, so that null texts and absent arrays are met too.
constexpr const char* kItems = R"([
  {"Key": 1, "stringIdx": "sword_01", "sort": "weapon", "itemtype": "sword", "equipItemSortType": 1,
   "equipItemType": 14, "tier": 3, "icon": "UI/Icons/sword_01.png", "useItemSkill": "101,abc,, +202 ,-3,99999999999",
   "model_mon": "null", "model_pc": "m_sword",
   "drop_tower": ["0"], "drop_monster": ["0"], "drop_instant": ["0"], "drop_make": ["0"], "drop_gather": ["0"],
   "drop_shop": ["0"], "drop_store": ["store_7"],
   "shortCutInfos": [{"type": "Exchange", "valueInt01": 5, "valueString01": "x"}, null], "lv": 9, "dyeCount": 2},
  {"Key": 2, "stringIdx": "house", "equipItemSortType": 4, "equipItemType": 25, "icon": "plain",
   "model_mon": "", "model_pc": "null",
   "drop_tower": ["0"], "drop_monster": ["0"], "drop_instant": ["0"], "drop_make": ["0"], "drop_gather": ["0"],
   "drop_shop": ["0"], "drop_store": ["0"]},
  {"Key": 3, "equipItemType": 40, "drop_tower": [], "drop_store": ["0"]}
])";


// --- item rows ------------------------------------------------------------

TEST_F(ItemRows, ItemRowsAreCachedPerKeyAndHandedOutReadOnly) {
  tables.Add("GameItemData", kItems).Open();
  static_assert(std::is_const_v<std::remove_reference_t<decltype(*GameItemData::Find(1))>>,
                "cached item rows are shared by every caller");
  const auto first = GameItemData::Find(1);
  ASSERT_TRUE(first);
  // The first lookup makes a block of 100 rows and takes one.
  EXPECT_EQ(GameItemData::ITEM_QUEUE.Count(), 99u);
  EXPECT_EQ(first->tier, 3);
  ASSERT_TRUE(first->shortCutInfos && first->shortCutInfos->size() == 2);
  EXPECT_EQ((*first->shortCutInfos)[0]->type, GameItemShortCutInfo::ShortCutType::Exchange);
  EXPECT_EQ((*first->shortCutInfos)[0]->valueString01, "x");
  // The null entry keeps its place in the array as an empty pointer, so an entry has to be checked
  // before use.
  EXPECT_FALSE((*first->shortCutInfos)[1]);

  // A miss takes a pool row, caches nothing and asks again next time.
  EXPECT_EQ(GameItemData::Find(77), nullptr);
  // The row taken for the miss does not go back to the pool: 99 becomes 98.
  EXPECT_EQ(GameItemData::ITEM_QUEUE.Count(), 98u);
  EXPECT_EQ(GameItemData::CachedData.count(77), 0u);

  // With the file closed the cached key is still answered; others are not.
  GameDB::Close<GameItemData>();
  EXPECT_EQ(GameItemData::Find(1), first);
  // Key 2 is in the table but was not asked for while it was open, so no cached row exists.
  EXPECT_EQ(GameItemData::Find(2), nullptr);
}

TEST_F(ItemRows, ThePoolMakesAnotherBlockAtThe101stRow) {
  tables.Add("GameItemData", kItems).Open();
  // Keys 1000 to 1099 are not in the table, so these calls use up exactly the first block of 100.
  for (int i = 0; i < 100; ++i) GameItemData::Find(1000 + i);  // misses, one row each
  EXPECT_EQ(GameItemData::ITEM_QUEUE.Count(), 0u);
  ASSERT_TRUE(GameItemData::Find(2));
  // The 101st take found the pool empty, made 100 more rows and took one of them.
  EXPECT_EQ(GameItemData::ITEM_QUEUE.Count(), 99u);
}

TEST_F(ItemRows, ItemHelpers) {
  tables.Add("GameItemData", kItems)
      .Add("GameStringData_Eng", R"([{"key": "sword_01_name", "text": "Iron Sword"}])")
      .Open();
  const auto sword = GameItemData::Find(1);
  const auto house = GameItemData::Find(2);
  const auto bare = GameItemData::Find(3);
  ASSERT_TRUE(sword && house && bare);

  // Of "101,abc,, +202 ,-3,99999999999" three parts survive. The word, the empty part and the
  // number too large for 32 bits are skipped without ending the list; blanks around a number and a
  // plus sign are accepted.
  EXPECT_EQ(sword->GetUseItemSkillList(), (Ints{101, 202, -3}));
  // Both calls give the same list object, so it is kept and not built per call.
  EXPECT_EQ(&sword->GetUseItemSkillList(), &sword->GetUseItemSkillList());
  EXPECT_TRUE(house->GetUseItemSkillList().empty());

  // The folder and the extension are cut off. "plain" has neither and stays whole, and a row
  // without an icon gives an empty text.
  EXPECT_EQ(sword->GetItemIconName(), "sword_01");
  EXPECT_EQ(house->GetItemIconName(), "plain");
  EXPECT_EQ(bare->GetItemIconName(), "");

  // One usable model name of the two is enough: row 1 has "null" and "m_sword". In row 2 both the
  // empty text and "null" count as none.
  EXPECT_TRUE(sword->IsHasModel());
  EXPECT_FALSE(house->IsHasModel());

  EXPECT_TRUE(sword->IsContainDropInfo());   // only the store source is named
  EXPECT_FALSE(house->IsContainDropInfo());  // every first entry is "0"
  EXPECT_FALSE(bare->IsContainDropInfo());   // empty and missing arrays name no source
  const auto groups = sword->drop_Groups();
  // The groups point at the row's own arrays, from tower at 0 to store at 6, so they are valid
  // only while the row lives.
  EXPECT_EQ(groups[0], &sword->drop_tower);
  EXPECT_EQ(groups[6], &sword->drop_store);

  EXPECT_TRUE(sword->IsWeaponSort());
  EXPECT_FALSE(sword->IsArmorSort());
  // Row 2 has no sort or itemtype text, so its sorts and its type name come from the numbers 4 and
  // 25. One row can belong to two sorts at once.
  EXPECT_TRUE(house->IsShapeSort());
  EXPECT_TRUE(house->IsHousingSort());
  EXPECT_FALSE(sword->IsOrbSort());
  EXPECT_EQ(sword->GetItemTypeName(), "sword");
  EXPECT_EQ(house->GetItemTypeName(), "housing");
  // Type 40 has no name, which gives an empty text.
  EXPECT_EQ(bare->GetItemTypeName(), "");

  EXPECT_EQ(sword->GetItemNameKey(), "sword_01_name");
  EXPECT_EQ(sword->GetItemName(), "Iron Sword");
  // Without a text the name is the marker text and the key.
  EXPECT_EQ(house->GetItemName(), "W!house_name");
}

// --- rarity, element, dye -------------------------------------------------

TEST_F(ItemRows, RarityNamesAndNumbersComeFromThePreloadedRows) {
  tables.Add("GameRarityData", R"([
    {"key": 1, "name": "magic", "Opt_slot": 2}, {"key": 2, "name": "magic", "Opt_slot": 9},
    {"key": 3, "name": "hero", "Opt_slot": 2}, {"key": 4, "Opt_slot": 5}])").Open();
  EXPECT_EQ(GameRarityData::ToNumber("magic"), 0);  // not preloaded yet
  GameRarityData::ReadAll();
  // A second read must not add the rows again; the count below stays 4.
  GameRarityData::ReadAll();
  EXPECT_EQ(GameRarityData::CachedData.Rows().size(), 4u);
  // The number is Opt_slot and not the key: key 1 gives 2, while key 2 would give 9.
  EXPECT_EQ(GameRarityData::ToNumber("magic"), 2);  // the first of two
  EXPECT_EQ(GameRarityData::ToNumber("Magic"), 0);
  EXPECT_EQ(GameRarityData::ToNumber(NullableString()), 0);  // a row without a name never matches
  // Keys 1 and 3 both carry the number 2; the first in store order gives the name.
  EXPECT_EQ(GameRarityData::ToText(2), "magic");
  EXPECT_EQ(GameRarityData::ToText(7), "");
  GameRarityData::Clear();
  EXPECT_EQ(GameRarityData::ToText(2), "");
}

TEST_F(ItemRows, ElementsByIndexAndType) {
  tables.Add("GameElementData", R"([{"index": 1, "elementType": "fire"}, {"index": 2, "elementType": "water"}])")
      .Open();
  EXPECT_EQ(GameElementData::ToNumber("water"), 2);
  EXPECT_EQ(GameElementData::ToText(1), "fire");
  // The shared row still holds "fire" from the call before, which must not be given as the answer
  // for index 5.
  EXPECT_EQ(GameElementData::ToText(5), "");  // right after a hit
  EXPECT_EQ(GameElementData::ToNumber("FIRE"), 0);
  // The two misses left the row of the last hit, index 1, in place.
  EXPECT_EQ(GameElementData::SingleData->elementType, "fire");
}

TEST_F(ItemRows, DyesAreReadAfreshEveryTime) {
  tables.Add("GameDyeData", R"([{"Key": 1, "hex_color_code": "default"}, {"Key": 2, "hex_color_code": "#ff0000",
                                 "need_item_key": 50, "need_item_count": 3}])")
      .Open();
  const auto a = GameDyeData::FindAll();
  const auto b = GameDyeData::FindAll();
  ASSERT_EQ(a.size(), 2u);
  EXPECT_NE(a[1], b[1]);
  EXPECT_EQ(a[1]->need_item_count, b[1]->need_item_count);
}

// --- drop presentation ----------------------------------------------------

TEST_F(ItemRows, DropPresentationByItemKeyOrByTheHashedCategoryKey) {
  tables.Add("GameItemDropActData", R"([
    {"key": 1, "uniqueKey": "weapon_sword_3_magic", "dropTemplate": "t1"},
    {"key": 2, "uniqueKey": "weapon_sword_-1_", "dropTemplate": "t2"},
    {"key": 3, "itemKey": 500, "dropTemplate": "t3"}])").Open();
  const auto byKey = GameItemDropActData::FindByItemKey(500);
  ASSERT_TRUE(byKey);
  EXPECT_EQ(byKey->dropTemplate, "t3");
  EXPECT_NE(GameItemDropActData::FindByItemKey(500), byKey);
  EXPECT_EQ(GameItemDropActData::FindByItemKey(501), nullptr);
  // The parts are joined with underscores into weapon_sword_3_magic before hashing. Letter case
  // counts, so "Weapon" below finds nothing.
  const auto byCategory = GameItemDropActData::FindByUniqueKey("weapon", "sword", 3, "magic");
  ASSERT_TRUE(byCategory);
  EXPECT_EQ(byCategory->dropTemplate, "t1");
  EXPECT_EQ(GameItemDropActData::FindByUniqueKey("Weapon", "sword", 3, "magic"), nullptr);
  // A number of -1 is written as it is and a null text as nothing, which gives weapon_sword_-1_,
  // the key of row 2.
  ASSERT_TRUE(GameItemDropActData::FindByUniqueKey("weapon", "sword", -1, NullableString()));
  EXPECT_EQ(GameItemDropActData::FindAll().size(), 3u);
}

}  // namespace
