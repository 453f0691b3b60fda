#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "data/rows/DropSourceKeys.h"
#include "data/store/GameDB.h"
#include "data/store/RecordError.h"
#include "data/tables/GameStringData_Eng.h"
#include "data/tables/GameDropGatherData.h"
#include "data/tables/GameDropInstantData.h"
#include "data/tables/GameDropMakeData.h"
#include "data/tables/GameDropMonsterData.h"
#include "data/tables/GameDropShopData.h"
#include "data/tables/GameDropStoreData.h"
#include "data/tables/GameDropTowerData.h"
#include "data/tables/GameDyeData.h"
#include "data/tables/GameElementData.h"
#include "data/tables/GameEnchantContents.h"
#include "data/tables/GameEquipSetEffect.h"
#include "data/tables/GameFixRewardItem.h"
#include "data/tables/GameFusionData.h"
#include "data/tables/GameFusionTabData.h"
#include "data/tables/GameItemData.h"
#include "data/tables/GameItemDropActData.h"
#include "data/tables/GameItemEnchantData.h"
#include "data/tables/GameItemEnchantSuccessionData.h"
#include "data/tables/GameItemShortCutInfo.h"
#include "data/tables/GameItemSuccessionData.h"
#include "data/tables/GameRarityData.h"
#include "data/tables/GameRecipeData.h"
#include "data/tables/GameRecipeRarityRateData.h"
#include "tools/tablebuilder/FixtureTables.h"

namespace {

using Ints = std::vector<std::int32_t>;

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

class ItemRows : public ::testing::Test {
 protected:
  void SetUp() override {
    GameItemData::CachedData.clear();
    GameItemData::ITEM_QUEUE.Clear();
    GameStringData_Eng::CachedData.clear();
    GameRarityData::Clear();
    GameFusionData::Cached.Clear();
    GameElementData::SingleData = std::make_shared<GameElementData>();
    GameItemEnchantData::SingleData = std::make_shared<GameItemEnchantData>();
    GameEnchantContents::SingleData = std::make_shared<GameEnchantContents>();
    GameFixRewardItem::SingleData = std::make_shared<GameFixRewardItem>();
    GameEquipSetEffect::SingleData = std::make_shared<GameEquipSetEffect>();
    GameFusionTabData::SingleData = std::make_shared<GameFusionTabData>();
    GameRecipeRarityRateData::SingleData = std::make_shared<GameRecipeRarityRateData>();
  }

  tablebuilder::FixtureTables tables;
};

// --- item rows ------------------------------------------------------------

TEST_F(ItemRows, ItemRowsAreCachedPerKeyAndHandedOutReadOnly) {
  tables.Add("GameItemData", kItems).Open();
  static_assert(std::is_const_v<std::remove_reference_t<decltype(*GameItemData::Find(1))>>,
                "cached item rows are shared by every caller");
  const auto first = GameItemData::Find(1);
  ASSERT_TRUE(first);
  EXPECT_EQ(GameItemData::ITEM_QUEUE.Count(), 99u);
  EXPECT_EQ(first->tier, 3);
  ASSERT_TRUE(first->shortCutInfos && first->shortCutInfos->size() == 2);
  EXPECT_EQ((*first->shortCutInfos)[0]->type, GameItemShortCutInfo::ShortCutType::Exchange);
  EXPECT_EQ((*first->shortCutInfos)[0]->valueString01, "x");
  EXPECT_FALSE((*first->shortCutInfos)[1]);

  // A miss takes a pool row, caches nothing and asks again next time.
  EXPECT_EQ(GameItemData::Find(77), nullptr);
  EXPECT_EQ(GameItemData::ITEM_QUEUE.Count(), 98u);
  EXPECT_EQ(GameItemData::CachedData.count(77), 0u);

  // With the file closed the cached key is still answered; others are not.
  GameDB::Close<GameItemData>();
  EXPECT_EQ(GameItemData::Find(1), first);
  EXPECT_EQ(GameItemData::Find(2), nullptr);
}

TEST_F(ItemRows, ThePoolMakesAnotherBlockAtThe101stRow) {
  tables.Add("GameItemData", kItems).Open();
  for (int i = 0; i < 100; ++i) GameItemData::Find(1000 + i);  // misses, one row each
  EXPECT_EQ(GameItemData::ITEM_QUEUE.Count(), 0u);
  ASSERT_TRUE(GameItemData::Find(2));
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

  EXPECT_EQ(sword->GetUseItemSkillList(), (Ints{101, 202, -3}));
  EXPECT_EQ(&sword->GetUseItemSkillList(), &sword->GetUseItemSkillList());
  EXPECT_TRUE(house->GetUseItemSkillList().empty());

  EXPECT_EQ(sword->GetItemIconName(), "sword_01");
  EXPECT_EQ(house->GetItemIconName(), "plain");
  EXPECT_EQ(bare->GetItemIconName(), "");

  EXPECT_TRUE(sword->IsHasModel());
  EXPECT_FALSE(house->IsHasModel());

  EXPECT_TRUE(sword->IsContainDropInfo());   // only the store source is named
  EXPECT_FALSE(house->IsContainDropInfo());  // every first entry is "0"
  EXPECT_FALSE(bare->IsContainDropInfo());   // empty and missing arrays name no source
  const auto groups = sword->drop_Groups();
  EXPECT_EQ(groups[0], &sword->drop_tower);
  EXPECT_EQ(groups[6], &sword->drop_store);

  EXPECT_TRUE(sword->IsWeaponSort());
  EXPECT_FALSE(sword->IsArmorSort());
  EXPECT_TRUE(house->IsShapeSort());
  EXPECT_TRUE(house->IsHousingSort());
  EXPECT_FALSE(sword->IsOrbSort());
  EXPECT_EQ(sword->GetItemTypeName(), "sword");
  EXPECT_EQ(house->GetItemTypeName(), "housing");
  EXPECT_EQ(bare->GetItemTypeName(), "");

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
  GameRarityData::ReadAll();
  EXPECT_EQ(GameRarityData::CachedData.Rows().size(), 4u);
  EXPECT_EQ(GameRarityData::ToNumber("magic"), 2);  // the first of two
  EXPECT_EQ(GameRarityData::ToNumber("Magic"), 0);
  EXPECT_EQ(GameRarityData::ToNumber(NullableString()), 0);  // a row without a name never matches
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
  EXPECT_EQ(GameElementData::ToText(5), "");  // right after a hit
  EXPECT_EQ(GameElementData::ToNumber("FIRE"), 0);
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
  const auto byCategory = GameItemDropActData::FindByUniqueKey("weapon", "sword", 3, "magic");
  ASSERT_TRUE(byCategory);
  EXPECT_EQ(byCategory->dropTemplate, "t1");
  EXPECT_EQ(GameItemDropActData::FindByUniqueKey("Weapon", "sword", 3, "magic"), nullptr);
  ASSERT_TRUE(GameItemDropActData::FindByUniqueKey("weapon", "sword", -1, NullableString()));
  EXPECT_EQ(GameItemDropActData::FindAll().size(), 3u);
}

// --- enchant --------------------------------------------------------------

TEST_F(ItemRows, EnchantStepsByTheirTextKey) {
  tables.Add("GameItemEnchantData", R"([
    {"uniqueId": "weapon_3_magic_5", "success_per": 5000, "price": 100, "stuffs": [11, 12], "stuffValues": [1, 2]},
    {"uniqueId": "weapon_3_magic_6", "success_per": 4000, "stuffs": [11], "stuffValues": [3]},
    {"uniqueId": "weapon_3__5", "success_per": 1}])").Open();
  const auto first = GameItemEnchantData::FindSingle("weapon", 3, 5, 2);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->price, 100);
  EXPECT_EQ(*first->stuffs, (Ints{11, 12}));
  const auto second = GameItemEnchantData::FindSingle("weapon", 3, 6, 2);
  EXPECT_EQ(second, first);
  EXPECT_EQ(first->success_per, 4000);
  EXPECT_EQ(first->price, 0);
  EXPECT_EQ(GameItemEnchantData::FindSingle("weapon", 4, 6, 2), nullptr);
  EXPECT_EQ(first->success_per, 4000);
  // A rarity code outside the table leaves the rarity part empty.
  ASSERT_TRUE(GameItemEnchantData::Find("weapon", 3, 5, 9));
  EXPECT_EQ(GameItemEnchantData::Find("weapon", 3, 5, 9)->success_per, 1);
  EXPECT_NE(GameItemEnchantData::Find("weapon", 3, 5, 2), GameItemEnchantData::Find("weapon", 3, 5, 2));
}

TEST_F(ItemRows, EnchantContentsByQuestAndKind) {
  tables.Add("GameEnchantContents", R"([
    {"contentsType": "enchant", "typeValue01": "q1", "price": 10, "stuff1_value": 1},
    {"contentsType": "enchant", "typeValue01": "q2", "price": 20}])").Open();
  const auto a = GameEnchantContents::Find("q1", "enchant");
  ASSERT_TRUE(a);
  EXPECT_EQ(a->price, 10);
  EXPECT_EQ(GameEnchantContents::Find("q2", "enchant"), a);
  EXPECT_EQ(a->stuff1_value, 0);
  EXPECT_EQ(GameEnchantContents::Find("q3", "enchant"), nullptr);
  EXPECT_EQ(GameEnchantContents::Find("q1", "other"), nullptr);
}

// --- succession -----------------------------------------------------------

TEST_F(ItemRows, SuccessionRulesByHashedKeys) {
  tables.Add("GameItemSuccessionData", R"([
    {"uniqueId": "weapon_sword_3", "tier": 3, "parts_tier": "more", "eLv": 5, "parts_eLv": "odd",
     "price": 5000000000}])")
      .Add("GameItemEnchantSuccessionData", R"([
    {"uniqueId": "weapon_sword_3_7", "tier": 3, "enchantLv": 7, "receive_itemType": ["sword"],
     "tier_Succession": [], "enchantLv_decrease": 2}])")
      .Open();
  const auto rule = GameItemSuccessionData::Find("weapon", "sword", 3);
  ASSERT_TRUE(rule);
  EXPECT_EQ(rule->price, 5000000000LL);
  EXPECT_EQ(GameItemSuccessionData::Find("weapon", "Sword", 3), nullptr);
  EXPECT_EQ(GameItemSuccessionData::FindSingle("weapon", "sword", 3), GameItemSuccessionData::SingleData);
  // An unknown rule text allows a source alone but never with a target.
  EXPECT_TRUE(rule->IsEnchantLevelAllowed(5, std::nullopt));
  EXPECT_FALSE(rule->IsEnchantLevelAllowed(5, 5));

  const auto enchant = GameItemEnchantSuccessionData::Find("weapon", "sword", 3, 7);
  ASSERT_TRUE(enchant);
  EXPECT_TRUE(enchant->tier_Succession && enchant->tier_Succession->empty());
  EXPECT_EQ(GameItemEnchantSuccessionData::FindSingle("weapon", "sword", 3, 8), nullptr);
  EXPECT_TRUE(GameItemEnchantSuccessionData::FindSingle("weapon", "sword", 3, 7));
}

TEST_F(ItemRows, SuccessionRuleValues) {
  struct Case {
    const char* rule;
    std::optional<std::int32_t> source, target;
    bool allowed;
  };
  const Case cases[] = {
      {"all", std::nullopt, std::nullopt, true}, {"more", std::nullopt, std::nullopt, false},
      {"more", 3, std::nullopt, true},           {"more", 2, std::nullopt, false},
      {"more", 5, 4, true},                      {"more", 4, 5, false},
      {"more", 5, 2, false},                     {"below", 4, 5, true},
      {"below", 5, 4, false},                    {"same", 4, 4, true},
      {"same", 4, 5, false},                     {"both_more", 3, 9, true},
      {"both_more", 2, 9, false},                {"BOTH_MORE", 3, 9, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GameItemSuccessionData::IsAllowed(c.rule, 3, c.source, c.target), c.allowed)
        << c.rule << " " << c.source.value_or(-1) << " " << c.target.value_or(-1);
  }
}

// --- fixed rewards and set effects ----------------------------------------

TEST_F(ItemRows, FixedRewardsNeverAnswerWithAnotherKeysReward) {
  tables.Add("GameFixRewardItem", R"([{"fixstat": 1, "itemkey": 900, "st_rarity": "hero"}])").Open();
  EXPECT_EQ(GameFixRewardItem::FindSingle(5)->itemkey, 0);  // blank before any hit
  const auto hit = GameFixRewardItem::FindSingle(1);
  EXPECT_EQ(hit, GameFixRewardItem::SingleData);
  EXPECT_EQ(hit->itemkey, 900);
  const auto miss = GameFixRewardItem::FindSingle(5);
  ASSERT_TRUE(miss);
  EXPECT_EQ(miss->itemkey, 0);  // not the reward of key 1
  EXPECT_EQ(hit->itemkey, 900);
  const auto blank = GameFixRewardItem::Find(5);
  ASSERT_TRUE(blank);
  EXPECT_EQ(blank->fixstat, 0);
  EXPECT_TRUE(blank->st_rarity.IsNull());
  EXPECT_EQ(GameFixRewardItem::Find(1)->st_rarity, "hero");
}

TEST_F(ItemRows, SetEffectsAndTheirShownSteps) {
  tables.Add("GameEquipSetEffect", R"([
    {"id": 1, "setEffectNumArray": [2, 3, 4], "setEffectTypeArray": ["stat", "other", "skill"],
     "typeValueArray": [0, 0, 77], "effectValueArray": [1.5, 0, 2]},
    {"id": 2, "setEffectNumArray": [2, 3], "setEffectTypeArray": ["stat"]}])").Open();
  const auto set = GameEquipSetEffect::FindSingle(1);
  ASSERT_TRUE(set);
  EXPECT_EQ(set->GetShownSteps(), (Ints{0, 2}));
  EXPECT_EQ((*set->typeValueArray)[2], 77);
  EXPECT_EQ(GameEquipSetEffect::FindSingle(3), nullptr);
  EXPECT_EQ(set->id, 1);
  EXPECT_EQ(GameEquipSetEffect::FindSingle(2)->GetShownSteps(), Ints{0});  // a step without a kind is not shown
}

// --- recipes --------------------------------------------------------------

TEST_F(ItemRows, RecipesByKeyAndTab) {
  tables.Add("GameRecipeData", R"([
    {"Key": 1, "create_tap": "weapon", "result_icon": "axe", "material_Key_1": 5, "material_count_1": 2,
     "material_Key_2": 6, "material_count_2": 1},
    {"Key": 2, "create_tap": "weapon"}, {"Key": 3, "create_tap": "armor"}])").Open();
  const auto tab = GameRecipeData::FindAll("weapon");
  ASSERT_EQ(tab.size(), 2u);
  EXPECT_EQ(tab[1]->Key, 2);
  EXPECT_TRUE(GameRecipeData::FindAll("food").empty());
  const auto recipe = GameRecipeData::Find(1);
  ASSERT_TRUE(recipe);
  EXPECT_EQ(recipe->GetMaterialKeyList(), (Ints{5, 6, 0, 0}));
  EXPECT_EQ(recipe->GetMaterialCountList(), (Ints{2, 1, 0, 0}));
  EXPECT_EQ(recipe->GetIconPath(), "UI/Mirel/Item_Icon/axe.png");
  EXPECT_EQ(GameRecipeData::Find(2)->GetIconPath(), "UI/Mirel/Item_Icon/.png");
  EXPECT_EQ(GameRecipeData::Find(9), nullptr);
}

TEST_F(ItemRows, RateRowsOfACraftingLevel) {
  tables.Add("GameRecipeRarityRateData", R"([
    {"uniqueId": "3_1", "rarity_rate_key": 3, "experience_lv": 1, "create_lv_exp": 10, "Rarity1": 5, "Rarity3": 0,
     "Rarity4": -1, "big_Rarity2": 1},
    {"uniqueId": "3_2", "rarity_rate_key": 3, "experience_lv": 2, "create_lv_exp": 20, "Rarity3": 7}])").Open();
  const auto level1 = GameRecipeRarityRateData::Find_Single(3, 1);
  ASSERT_TRUE(level1);
  EXPECT_EQ(level1->GetRarityArray(), (GameRecipeRarityRateData::Flags{true, false, false, false, false}));
  EXPECT_EQ(level1->GetBigRarityArray(), (GameRecipeRarityRateData::Flags{false, true, false, false, false}));
  const auto level2 = GameRecipeRarityRateData::Find_Single(3, 2);
  EXPECT_EQ(level2, level1);
  EXPECT_EQ(level1->create_lv_exp, 20);
  // The flags follow the row it now holds.
  EXPECT_EQ(level1->GetRarityArray(), (GameRecipeRarityRateData::Flags{false, false, true, false, false}));
  EXPECT_EQ(GameRecipeRarityRateData::Find_Single(3, 3), nullptr);
  EXPECT_EQ(level1->create_lv_exp, 0);  // blank after the miss
  EXPECT_EQ(GameRecipeRarityRateData::Find(3, 1)->create_lv_exp, 10);
  EXPECT_EQ(GameRecipeRarityRateData::Find(1, 3), nullptr);
}

// --- fusion ---------------------------------------------------------------

TEST_F(ItemRows, FusionTabsAndRecipes) {
  tables.Add("GameFusionTabData", R"([{"key": 1, "Tab": 1, "seasonBanner": "ui/banner"}])")
      .Add("GameFusionData", R"([{"stringKey": "1001", "key": 1, "baseitemType_01": "itemkey_summon"},
                                 {"stringKey": "sword", "key": 2, "itemCount": 3}])")
      .Open();
  EXPECT_EQ(GameFusionTabData::Find(1)->seasonBanner, "ui/banner");
  const auto blankTab = GameFusionTabData::Find(7);
  ASSERT_TRUE(blankTab);
  EXPECT_TRUE(blankTab->seasonBanner.IsNull());
  const auto tab = GameFusionTabData::FindSingle(1);
  EXPECT_EQ(tab, GameFusionTabData::SingleData);
  const auto missTab = GameFusionTabData::FindSingle(7);
  ASSERT_TRUE(missTab);
  EXPECT_TRUE(missTab->seasonBanner.IsNull());  // not tab 1's banner
  EXPECT_EQ(tab->seasonBanner, "ui/banner");

  const auto blank = GameFusionData::Find("nope");
  ASSERT_TRUE(blank);
  EXPECT_TRUE(blank->stringKey.IsNull());
  std::shared_ptr<GameFusionData> data = GameFusionData::Find("sword");
  EXPECT_FALSE(GameFusionData::TryGet("nope", data));
  EXPECT_FALSE(data);
  EXPECT_TRUE(GameFusionData::TryGet("sword", data));
  EXPECT_EQ(data->itemCount, 3);

  const auto& all = GameFusionData::FindAll();
  ASSERT_EQ(all.size(), 2u);
  GameDB::Close<GameFusionData>();
  EXPECT_EQ(&GameFusionData::FindAll(), &all);  // read once
  EXPECT_EQ(all.size(), 2u);
}

// --- drop sources ---------------------------------------------------------

TEST_F(ItemRows, DropSourceKeyOrders) {
  using Kind = DropSourceKeys::Kind;
  using Keys = std::vector<std::string>;
  EXPECT_EQ(DropSourceKeys::Keys(Kind::Tower, "K", 1), (Keys{"K_normal", "K_none", "K_all"}));
  EXPECT_EQ(DropSourceKeys::Keys(Kind::Gather, "K", 0), (Keys{"K_none", "K_none", "K_all"}));
  EXPECT_EQ(DropSourceKeys::Keys(Kind::Make, "K", 1), (Keys{"K_all", "K_none"}));
  for (Kind k : {Kind::Monster, Kind::Instant, Kind::Shop, Kind::Store}) {
    EXPECT_EQ(DropSourceKeys::Keys(k, "K", 5), (Keys{"K_legend", "K_all"}));
  }
  EXPECT_EQ(DropSourceKeys::Keys(Kind::Tower, "K", 8)[0], "K_");
}

template <class Source>
class DropSourceRows : public ::testing::Test {
 protected:
  void SetUp() override { Source::SingleData = std::make_shared<Source>(); }
  tablebuilder::FixtureTables tables;
};

using DropSourceClasses = ::testing::Types<GameDropTowerData, GameDropMonsterData, GameDropInstantData,
                                           GameDropMakeData, GameDropGatherData, GameDropShopData, GameDropStoreData>;
TYPED_TEST_SUITE(DropSourceRows, DropSourceClasses);

TYPED_TEST(DropSourceRows, SharedRowsCopiesAndTheKindsKeyOrder) {
  this->tables
      .Add(std::string(TypeParam::ClassName), R"([
        {"primaryKey": "d1_all", "titleString": "all", "dropContentValue03": 3, "dropContentValue04": 5},
        {"primaryKey": "d1_none", "titleString": "none"},
        {"primaryKey": "d1_normal", "titleString": "normal", "link_Type": "null"}])")
      .Open();
  const auto first = TypeParam::FindSingle("d1_all");
  ASSERT_TRUE(first);
  const GameItemDropInfoData copy = [&] {
    if constexpr (std::is_same_v<TypeParam, GameDropTowerData>) {
      return TypeParam::CopytoDropInfoData(*first, 0);
    } else {
      return TypeParam::CopytoDropInfoData(*first);
    }
  }();
  EXPECT_EQ(TypeParam::FindSingle("d1_none"), first);
  EXPECT_EQ(first->titleString, "none");
  EXPECT_EQ(copy.titleString, "all");  // the copy keeps the first row
  EXPECT_TRUE(copy.copiedData);
  EXPECT_FALSE(GameItemDropInfoData().copiedData);
  EXPECT_EQ(TypeParam::FindSingle("d2_all"), nullptr);
  EXPECT_EQ(first->titleString, "none");
  EXPECT_NE(TypeParam::Find("d1_all"), TypeParam::Find("d1_all"));
  EXPECT_EQ(TypeParam::Find("x"), nullptr);

  // Rarity code 1 ("normal"): the kinds that try the rarity key first find it,
  // making starts with "_all".
  const auto found = TypeParam::FindSingleForRarity("d1", 1);
  ASSERT_TRUE(found);
  const bool make = std::is_same_v<TypeParam, GameDropMakeData>;
  EXPECT_EQ(found->titleString, make ? "all" : "normal");
  EXPECT_EQ(TypeParam::FindSingleForRarity("d9", 1), nullptr);
}

TEST(ItemRowsTower, ATowerRowGivesOneCopyPerFloor) {
  GameDropTowerData row;
  row.primaryKey = "t_all";
  row.dropContentValue03 = 3;
  row.dropContentValue04 = 5;
  const auto copies = GameDropTowerData::CopyFloors(row);
  ASSERT_EQ(copies.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(copies[i].currentFloor, 3 + i);
    EXPECT_EQ(copies[i].primaryKey, "t_all");
  }
  row.dropContentValue03 = 6;
  EXPECT_TRUE(GameDropTowerData::CopyFloors(row).empty());
  GameDropMonsterData monster;
  EXPECT_EQ(GameDropMonsterData::CopytoDropInfoData(monster).currentFloor, 0);
}

}  // namespace
