// The item rows of enchanting, succession, rewards, recipes, fusion and
// the drop sources.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "data/rows/DropSourceKeys.h"
#include "data/rows/testing/ItemRows.h"
#include "data/store/GameDB.h"
#include "data/tables/GameDropGatherData.h"
#include "data/tables/GameDropInstantData.h"
#include "data/tables/GameDropMakeData.h"
#include "data/tables/GameDropMonsterData.h"
#include "data/tables/GameDropShopData.h"
#include "data/tables/GameDropStoreData.h"
#include "data/tables/GameDropTowerData.h"
#include "data/tables/GameEnchantContents.h"
#include "data/tables/GameEquipSetEffect.h"
#include "data/tables/GameFixRewardItem.h"
#include "data/tables/GameFusionData.h"
#include "data/tables/GameFusionTabData.h"
#include "data/tables/GameItemEnchantData.h"
#include "data/tables/GameItemEnchantSuccessionData.h"
#include "data/tables/GameItemSuccessionData.h"
#include "data/tables/GameRecipeData.h"
#include "data/tables/GameRecipeRarityRateData.h"
#include "tools/tablebuilder/FixtureTables.h"

namespace {

using Ints = std::vector<std::int32_t>;

// --- enchant --------------------------------------------------------------

TEST_F(ItemRows, EnchantStepsByTheirTextKey) {
  tables.Add("GameItemEnchantData", R"([
    {"uniqueId": "weapon_3_magic_5", "success_per": 5000, "price": 100, "stuffs": [11, 12], "stuffValues": [1, 2]},
    {"uniqueId": "weapon_3_magic_6", "success_per": 4000, "stuffs": [11], "stuffValues": [3]},
    {"uniqueId": "weapon_3__5", "success_per": 1}])").Open();
  // The arguments come in another order than the key: level 5 stands before rarity code 2 here,
  // but the text is weapon_3_magic_5, with the rarity name ahead of the level.
  const auto first = GameItemEnchantData::FindSingle("weapon", 3, 5, 2);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->price, 100);
  EXPECT_EQ(*first->stuffs, (Ints{11, 12}));
  const auto second = GameItemEnchantData::FindSingle("weapon", 3, 6, 2);
  // One shared row serves both calls, so `first` now holds step 6 and the values of step 5 are
  // gone.
  EXPECT_EQ(second, first);
  EXPECT_EQ(first->success_per, 4000);
  // Step 6 stores no price; the 100 of step 5 must not remain.
  EXPECT_EQ(first->price, 0);
  EXPECT_EQ(GameItemEnchantData::FindSingle("weapon", 4, 6, 2), nullptr);
  // The miss returned null but did not touch the shared row, so a pointer kept from before still
  // shows step 6.
  EXPECT_EQ(first->success_per, 4000);
  // A rarity code outside the table leaves the rarity part empty.
  ASSERT_TRUE(GameItemEnchantData::Find("weapon", 3, 5, 9));
  // Code 9 has no name, so the key becomes weapon_3__5 with two underscores, which is the third
  // row.
  EXPECT_EQ(GameItemEnchantData::Find("weapon", 3, 5, 9)->success_per, 1);
  // Find makes a row per call, so its results can be kept side by side, unlike those of
  // FindSingle.
  EXPECT_NE(GameItemEnchantData::Find("weapon", 3, 5, 2), GameItemEnchantData::Find("weapon", 3, 5, 2));
}

TEST_F(ItemRows, EnchantContentsByQuestAndKind) {
  tables.Add("GameEnchantContents", R"([
    {"contentsType": "enchant", "typeValue01": "q1", "price": 10, "stuff1_value": 1},
    {"contentsType": "enchant", "typeValue01": "q2", "price": 20}])").Open();
  const auto a = GameEnchantContents::Find("q1", "enchant");
  ASSERT_TRUE(a);
  EXPECT_EQ(a->price, 10);
  // Find of this class refills one shared row, although other classes here give a new row under
  // that name. `a` now holds q2, so a caller who needs both must copy the values first.
  EXPECT_EQ(GameEnchantContents::Find("q2", "enchant"), a);
  // q2 stores no stuff1_value, so the 1 of q1 has to be cleared.
  EXPECT_EQ(a->stuff1_value, 0);
  EXPECT_EQ(GameEnchantContents::Find("q3", "enchant"), nullptr);
  // Quest and kind must both match: q1 exists, but only under "enchant".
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
  // 5000000000 is beyond the 32-bit limit of 2147483647, so this fails if the price is ever
  // narrowed.
  EXPECT_EQ(rule->price, 5000000000LL);
  // The key is built from the texts as given, so letter case counts.
  EXPECT_EQ(GameItemSuccessionData::Find("weapon", "Sword", 3), nullptr);
  EXPECT_EQ(GameItemSuccessionData::FindSingle("weapon", "sword", 3), GameItemSuccessionData::SingleData);
  // An unknown rule text allows a source alone but never with a target.
  EXPECT_TRUE(rule->IsEnchantLevelAllowed(5, std::nullopt));
  // Equal levels would pass under "same"; here it is the unknown rule text "odd" that refuses the
  // pair.
  EXPECT_FALSE(rule->IsEnchantLevelAllowed(5, 5));

  const auto enchant = GameItemEnchantSuccessionData::Find("weapon", "sword", 3, 7);
  ASSERT_TRUE(enchant);
  // A stored empty array comes back as an empty array and not as an absent one; the two are
  // different states.
  EXPECT_TRUE(enchant->tier_Succession && enchant->tier_Succession->empty());
  EXPECT_EQ(GameItemEnchantSuccessionData::FindSingle("weapon", "sword", 3, 8), nullptr);
  EXPECT_TRUE(GameItemEnchantSuccessionData::FindSingle("weapon", "sword", 3, 7));
}

TEST_F(ItemRows, SuccessionRuleValues) {
  struct Case {
    const char* rule;
    // A missing side is not the same as a low number: "more" refuses a missing source, yet accepts
    // a missing target once the source reaches the limit.
    std::optional<std::int32_t> source, target;
    bool allowed;
  };
  // The limit is 3 throughout. Under "more", 5 with 4 passes, 4 with 5 fails as the target is
  // higher than the source, and 5 with 2 fails as the target is below the limit. "both_more" lets
  // the target 9 exceed the source 3, but refuses a source of 2. Rule names are matched by letter
  // case, so "BOTH_MORE" allows nothing here.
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
    // In a failure message -1 stands for a missing side.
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
  // A miss gives a blank row and not null, so a null check tells a caller nothing; the members
  // have to be looked at.
  ASSERT_TRUE(miss);
  EXPECT_EQ(miss->itemkey, 0);  // not the reward of key 1
  // The blank answer is an object of its own: the shared row still holds the reward of key 1.
  EXPECT_EQ(hit->itemkey, 900);
  const auto blank = GameFixRewardItem::Find(5);
  ASSERT_TRUE(blank);
  // The blank row does not carry the 5 that was asked for. Comparing fixstat with the wanted key
  // is how a caller can tell a miss from a hit.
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
  // The results are positions and not the numbers of setEffectNumArray: "stat" at 0 and "skill" at
  // 2 are shown, "other" at 1 is left out. A position then indexes the parallel arrays, as 2 does
  // for the 77 below.
  EXPECT_EQ(set->GetShownSteps(), (Ints{0, 2}));
  EXPECT_EQ((*set->typeValueArray)[2], 77);
  EXPECT_EQ(GameEquipSetEffect::FindSingle(3), nullptr);
  // The lookup of id 3 missed and left the shared row at id 1.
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
  // The rows of a tab keep their store order, so Key 2 comes second.
  EXPECT_EQ(tab[1]->Key, 2);
  EXPECT_TRUE(GameRecipeData::FindAll("food").empty());
  const auto recipe = GameRecipeData::Find(1);
  ASSERT_TRUE(recipe);
  // The list has four places whatever the row stores; materials 3 and 4 are absent and read as 0.
  // Keys and counts therefore pair up by position, and a key of 0 marks an unused place.
  EXPECT_EQ(recipe->GetMaterialKeyList(), (Ints{5, 6, 0, 0}));
  EXPECT_EQ(recipe->GetMaterialCountList(), (Ints{2, 1, 0, 0}));
  EXPECT_EQ(recipe->GetIconPath(), "UI/Mirel/Item_Icon/axe.png");
  // Without an icon name the path is still built, with nothing between folder and extension, so a
  // path that is not empty does not prove that there is an icon.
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
  // A flag is set only for a rate above 0: the 5 of Rarity1 sets the first, while 0, -1 and the
  // absent rates leave theirs false.
  EXPECT_EQ(level1->GetRarityArray(), (GameRecipeRarityRateData::Flags{true, false, false, false, false}));
  EXPECT_EQ(level1->GetBigRarityArray(), (GameRecipeRarityRateData::Flags{false, true, false, false, false}));
  const auto level2 = GameRecipeRarityRateData::Find_Single(3, 2);
  // Level 2 was read into the same shared row, so `level1` holds it from here on.
  EXPECT_EQ(level2, level1);
  EXPECT_EQ(level1->create_lv_exp, 20);
  // The flags follow the row it now holds.
  EXPECT_EQ(level1->GetRarityArray(), (GameRecipeRarityRateData::Flags{false, false, true, false, false}));
  EXPECT_EQ(GameRecipeRarityRateData::Find_Single(3, 3), nullptr);
  // Other shared rows in these tests keep their last hit on a miss; this one is emptied. A pointer
  // kept from an earlier hit loses its values when a later lookup finds nothing.
  EXPECT_EQ(level1->create_lv_exp, 0);  // blank after the miss
  EXPECT_EQ(GameRecipeRarityRateData::Find(3, 1)->create_lv_exp, 10);
  // The order of the parts matters: 1 and 3 make "1_3", which is not the stored "3_1".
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
  // Find answers a miss with a blank row too, so the null banner is the sign that tab 7 does not
  // exist.
  ASSERT_TRUE(blankTab);
  EXPECT_TRUE(blankTab->seasonBanner.IsNull());
  const auto tab = GameFusionTabData::FindSingle(1);
  EXPECT_EQ(tab, GameFusionTabData::SingleData);
  const auto missTab = GameFusionTabData::FindSingle(7);
  ASSERT_TRUE(missTab);
  EXPECT_TRUE(missTab->seasonBanner.IsNull());  // not tab 1's banner
  // The miss came back as a separate blank row, and the shared row still holds tab 1.
  EXPECT_EQ(tab->seasonBanner, "ui/banner");

  const auto blank = GameFusionData::Find("nope");
  ASSERT_TRUE(blank);
  EXPECT_TRUE(blank->stringKey.IsNull());
  // Starts from a filled pointer, to show that a failed TryGet empties it and does not leave the
  // old recipe behind.
  std::shared_ptr<GameFusionData> data = GameFusionData::Find("sword");
  EXPECT_FALSE(GameFusionData::TryGet("nope", data));
  EXPECT_FALSE(data);
  EXPECT_TRUE(GameFusionData::TryGet("sword", data));
  EXPECT_EQ(data->itemCount, 3);

  const auto& all = GameFusionData::FindAll();
  ASSERT_EQ(all.size(), 2u);
  // With the table closed, only the list kept from the first read can still answer.
  GameDB::Close<GameFusionData>();
  EXPECT_EQ(&GameFusionData::FindAll(), &all);  // read once
  EXPECT_EQ(all.size(), 2u);
}

// --- drop sources ---------------------------------------------------------

TEST_F(ItemRows, DropSourceKeyOrders) {
  using Kind = DropSourceKeys::Kind;
  using Keys = std::vector<std::string>;
  // The keys are tried from left to right: the rarity's own name, then "none", then "all" as the
  // last resort.
  EXPECT_EQ(DropSourceKeys::Keys(Kind::Tower, "K", 1), (Keys{"K_normal", "K_none", "K_all"}));
  // Code 0 is itself named "none", so that key appears twice; the list is not thinned out.
  EXPECT_EQ(DropSourceKeys::Keys(Kind::Gather, "K", 0), (Keys{"K_none", "K_none", "K_all"}));
  // Making leaves the rarity out of its keys and asks for "all" before "none".
  EXPECT_EQ(DropSourceKeys::Keys(Kind::Make, "K", 1), (Keys{"K_all", "K_none"}));
  for (Kind k : {Kind::Monster, Kind::Instant, Kind::Shop, Kind::Store}) {
    // These four kinds have no "none" step: after the rarity key comes "all" at once.
    EXPECT_EQ(DropSourceKeys::Keys(k, "K", 5), (Keys{"K_legend", "K_all"}));
  }
  // Code 8 has no name, so the first key ends right after the underscore.
  EXPECT_EQ(DropSourceKeys::Keys(Kind::Tower, "K", 8)[0], "K_");
}

template <class Source>
class DropSourceRows : public ::testing::Test {
 protected:
  // Each source class has its own static shared row. A new one per test keeps out the row of the
  // test before.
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
  // Only the tower's copy takes a floor as second argument. The `if constexpr` keeps the call that
  // does not fit from being compiled for a class. The copy has to be made now, before the next
  // FindSingle overwrites the row.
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
  // The mark tells a copied row from one that was merely constructed, which the next line checks.
  EXPECT_TRUE(copy.copiedData);
  EXPECT_FALSE(GameItemDropInfoData().copiedData);
  EXPECT_EQ(TypeParam::FindSingle("d2_all"), nullptr);
  // The miss on d2_all left the shared row as it was.
  EXPECT_EQ(first->titleString, "none");
  EXPECT_NE(TypeParam::Find("d1_all"), TypeParam::Find("d1_all"));
  EXPECT_EQ(TypeParam::Find("x"), nullptr);

  // Rarity code 1 ("normal"): the kinds that try the rarity key first find it,
  // making starts with "_all".
  const auto found = TypeParam::FindSingleForRarity("d1", 1);
  ASSERT_TRUE(found);
  const bool make = std::is_same_v<TypeParam, GameDropMakeData>;
  // All three keys of d1 are in the table, so the title shows which key was tried first and not
  // merely which one exists.
  EXPECT_EQ(found->titleString, make ? "all" : "normal");
  // No key of d9 is stored, so the search runs through its whole list and ends with null.
  EXPECT_EQ(TypeParam::FindSingleForRarity("d9", 1), nullptr);
}

TEST(ItemRowsTower, ATowerRowGivesOneCopyPerFloor) {
  GameDropTowerData row;
  row.primaryKey = "t_all";
  row.dropContentValue03 = 3;
  row.dropContentValue04 = 5;
  // Both ends count: floors 3 to 5 make 5 - 3 + 1 = 3 copies.
  const auto copies = GameDropTowerData::CopyFloors(row);
  ASSERT_EQ(copies.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(copies[i].currentFloor, 3 + i);
    EXPECT_EQ(copies[i].primaryKey, "t_all");
  }
  row.dropContentValue03 = 6;
  // A first floor above the last, 6 to 5, gives an empty list and no error.
  EXPECT_TRUE(GameDropTowerData::CopyFloors(row).empty());
  GameDropMonsterData monster;
  // A monster row has no floors, so the copy's floor stays 0.
  EXPECT_EQ(GameDropMonsterData::CopytoDropInfoData(monster).currentFloor, 0);
}

}  // namespace
