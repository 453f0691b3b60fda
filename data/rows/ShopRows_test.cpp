/*
 * Writes small JSON tables through the fixture, opens them as a store and checks what the shop row
 * classes return. Object addresses tell the lookup styles apart: a fresh row per call, one shared
 * row, a row filled for the caller, a pooled row or an entry of a preloaded list. Much of this
 * state is static and outlives a test, so SetUp resets the rows and caches it names, and the
 * preload test clears its further lists itself. Where a table is closed in mid-test, the answers
 * that follow have to come from memory.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/rows/RowKeys.h"
#include "data/store/GameDB.h"
#include "data/store/LegacyStringHash.h"
#include "data/tables/GameBannerData.h"
#include "data/tables/GameCashCategoryData.h"
#include "data/tables/GameCashShopData.h"
#include "data/tables/GameCashShopInAppCurrencyData.h"
#include "data/tables/GameCashShopInAppProductData.h"
#include "data/tables/GameCashShopPageItemData.h"
#include "data/tables/GameCashShopProductKeyData.h"
#include "data/tables/GameCashShopRewardGroupData.h"
#include "data/tables/GameCashShopUITabKeyData.h"
#include "data/tables/GameCosmeticGroupData.h"
#include "data/tables/GameDailyFreePopupData.h"
#include "data/tables/GameItemEquipSlotData.h"
#include "data/tables/GamePrivateStoreData.h"
#include "data/tables/GameRarityData.h"
#include "data/tables/GameSeasonPassCategoryData.h"
#include "data/tables/GameSeasonPassExpData.h"
#include "data/tables/GameShopCompositionData.h"
#include "data/tables/GameShopConditionData.h"
#include "data/tables/GameShopItemData.h"
#include "data/tables/GameStorageUIData.h"
#include "data/tables/GameUIResourceBarHUDDisplayData.h"
#include "engine/core/Log.h"
#include "tools/tablebuilder/FixtureTables.h"

namespace {

using Ints = std::vector<std::int32_t>;

// Reduces a result to its uids in list order, so one comparison checks which rows were found as
// well as their order.
template <class List>
Ints Uids(const List& rows) {
  Ints keys;
  for (const auto& r : rows) keys.push_back(r->uid);
  return keys;
}

class ShopRows : public ::testing::Test {
 protected:
  void SetUp() override {
    // A new object, not a blanked one, so a pointer some earlier test still holds is cut off from
    // the shared row used here.
    GameCashShopData::SingleData = std::make_shared<GameCashShopData>();
    GameDailyFreePopupData::SingleData = std::make_shared<GameDailyFreePopupData>();
    GameCashShopProductKeyData::SingleData = std::make_shared<GameCashShopProductKeyData>();
    GameCashShopUITabKeyData::Clear();
    GameCashShopPageItemData::Clear();
    // The currency list is read from the store once and then kept; without this reset, rows of an
    // earlier test's table could answer.
    GameCashShopInAppCurrencyData::_cached.reset();
    GameShopItemData::POOLS.Clear();
    GameShopCompositionData::SingleData = std::make_shared<GameShopCompositionData>();
    GameShopConditionData::SingleData = std::make_shared<GameShopConditionData>();
    GameSeasonPassCategoryData::SingleData = std::make_shared<GameSeasonPassCategoryData>();
    GameSeasonPassExpData::SingleData = std::make_shared<GameSeasonPassExpData>();
  }

  tablebuilder::FixtureTables tables;
};

// --- products -------------------------------------------------------------

constexpr const char* kProducts = R"([
  {"uid": 1, "type": 7, "giveType01": "cashshop_summon_reward", "InAppPurchase": 1, "icon": "ui/cash/box.template",
   "dailyFree_Group1": 3, "dailyFree_Group2": 1, "rewardItem_10": 55},
  {"uid": 2, "type": 7, "type_purchase_popup": -1, "giveType01": "Cashshop_reward_bag", "InAppPurchase": 2,
   "icon": "a.b.template", "dailyFree_Group1": 3, "dailyFree_Group2": 1},
  {"uid": 3, "giveType01": "cashshop_reward_monthly_direct", "icon": "NULL", "dailyFree_Group1": 3},
  {"uid": 4, "giveType01": "cashshop_reward_bag", "icon": ".template"},
  {"uid": 5, "icon": "box_sprite"}
])";

TEST_F(ShopRows, ProductLookups) {
  tables.Add("GameCashShopData", kProducts).Open();
  // Starts out null: the first hit creates the row, and the next one fills the same object in
  // place, which the address comparison checks.
  std::shared_ptr<GameCashShopData> mine;
  ASSERT_TRUE(GameCashShopData::Find(1, mine));
  GameCashShopData* object = mine.get();
  EXPECT_EQ(mine->rewardItem_10, 55);
  ASSERT_TRUE(GameCashShopData::Find(2, mine));
  EXPECT_EQ(mine.get(), object);
  // Product 2 stores no rewardItem_10, so the 55 read with product 1 must be gone and not carried
  // over.
  EXPECT_EQ(mine->rewardItem_10, 0);
  EXPECT_FALSE(GameCashShopData::Find(9, mine));
  // The miss on 9 left the caller's row as it was, still holding product 2.
  EXPECT_EQ(mine->uid, 2);

  const auto a = GameCashShopData::FindSingle(1);
  // FindSingle hands out one shared row: a was product 1 and becomes product 3 through this call.
  // The miss on 9 returns null but does not blank the row, so a still reads 3.
  EXPECT_EQ(GameCashShopData::FindSingle(3), a);
  EXPECT_EQ(a->uid, 3);
  EXPECT_EQ(GameCashShopData::FindSingle(9), nullptr);
  EXPECT_EQ(a->uid, 3);
  // Both temporaries live until the comparison ends, so different addresses really mean two
  // separate rows.
  EXPECT_NE(GameCashShopData::Find(1), GameCashShopData::Find(1));
  EXPECT_EQ(GameCashShopData::Find(9), nullptr);

  // The arguments are matched against dailyFree_Group1 and dailyFree_Group2. Product 3 has the
  // first value, 3, but no second one, so it is left out.
  EXPECT_EQ(Uids(GameCashShopData::FindAll(3, 1)), (Ints{1, 2}));
  EXPECT_TRUE(GameCashShopData::FindAll(4, 1).empty());
}

TEST_F(ShopRows, ProductDerivedValues) {
  tables.Add("GameCashShopData", kProducts).Open();
  // The status follows giveType01, letter case included: product 2 starts with a capital C and
  // gets 0, while the lower-case spelling in product 4 gets 1. A product without that text and a
  // missing product, 5 and 9, get 0 too.
  const std::pair<int, int> bags[] = {{1, 2}, {2, 0}, {3, 1}, {4, 1}, {5, 0}, {9, 0}};
  for (const auto& [uid, status] : bags) EXPECT_EQ(GameCashShopData::GetRewardBagStatus(uid), status) << uid;
  // Only InAppPurchase 1 counts: product 2 holds 2 and is refused, as is the missing product 9.
  EXPECT_TRUE(GameCashShopData::IsInAppPurchaseCashItem(1));
  EXPECT_FALSE(GameCashShopData::IsInAppPurchaseCashItem(2));
  EXPECT_FALSE(GameCashShopData::IsInAppPurchaseCashItem(9));

  // The name is cut at its first dot, not its last, and "_icon.template" is added, so
  // "a.b.template" becomes "a_icon.template". The text "NULL" gives an empty path, and a name
  // without a dot is returned unchanged.
  const std::pair<int, const char*> icons[] = {
      {1, "ui/cash/box_icon.template"}, {2, "a_icon.template"}, {3, ""}, {4, "_icon.template"}, {5, "box_sprite"}};
  for (const auto& [uid, icon] : icons) {
    EXPECT_EQ(GameCashShopData::Find(uid)->GetCashItemIconConvertToIconTemplatePath(), icon) << uid;
  }
  // A row that was never loaded has no icon and must give an empty text as well.
  EXPECT_EQ(GameCashShopData().GetCashItemIconConvertToIconTemplatePath(), "");
  // Product 1 leaves type_purchase_popup at 0 and falls back to its type, 7. Product 2 stores -1,
  // which is used although it is negative.
  EXPECT_EQ(GameCashShopData::Find(1)->GetTypeForPurchasePopup(), 7);
  EXPECT_EQ(GameCashShopData::Find(2)->GetTypeForPurchasePopup(), -1);
}

TEST_F(ShopRows, DailyFreeOffersAndRewardGroups) {
  tables.Add("GameDailyFreePopupData", R"([{"key": 3, "days": ["d1", "d2"], "daysRewardKey": [10, 20]}])")
      .Add("GameCashShopRewardGroupData", R"([
        {"uniqueId": "CASHSHOP_REWARD_GROUP_12_-3", "groupkey": 12, "groupType": "level", "TypeValue": -3,
         "rewardkey": 1},
        {"uniqueId": "CASHSHOP_REWARD_GROUP_12_4", "groupkey": 12, "groupType": "day", "rewardkey": 2},
        {"uniqueId": "CASHSHOP_REWARD_GROUP_13_1", "groupkey": 13, "groupType": "level", "rewardkey": 3}])")
      .Open();
  const auto popup = GameDailyFreePopupData::FindSingle(3);
  ASSERT_TRUE(popup);
  EXPECT_EQ(*popup->daysRewardKey, (Ints{10, 20}));
  EXPECT_EQ(GameDailyFreePopupData::FindSingle(4), nullptr);
  // The miss on 4 has not touched the shared row, so popup still holds offer 3.
  EXPECT_EQ(popup->key, 3);
  EXPECT_NE(GameDailyFreePopupData::Find(3), popup);
  EXPECT_EQ(GameDailyFreePopupData::Find(4), nullptr);

  // The minus sign is part of the lookup: 12 and -3 reach the row whose uniqueId ends in 12_-3,
  // while 12 and 3 find nothing.
  EXPECT_EQ(GameCashShopRewardGroupData::Find(12, -3)->rewardkey, 1);
  EXPECT_EQ(GameCashShopRewardGroupData::Find(12, 3), nullptr);
  GameCashShopRewardGroupData::List rows;
  // A blank row put in beforehand shows that FindAll appends: 1 given row plus 2 of group 12 make
  // 3. This is also why the list is cleared before each further call.
  rows.push_back(std::make_shared<GameCashShopRewardGroupData>());
  EXPECT_TRUE(GameCashShopRewardGroupData::FindAll(12, rows));
  ASSERT_EQ(rows.size(), 3u);  // the row given first stays in front
  EXPECT_EQ(rows[2]->rewardkey, 2);
  rows.clear();
  // The text overload selects by groupType across groups, so it finds one "level" row in group 12
  // and one in group 13.
  EXPECT_TRUE(GameCashShopRewardGroupData::FindAll("level", rows));
  EXPECT_EQ(rows.size(), 2u);
  rows.clear();
  EXPECT_TRUE(GameCashShopRewardGroupData::FindAll(rows));
  EXPECT_EQ(rows.size(), 3u);
}

// --- pages, categories, banners ---------------------------------------------

TEST_F(ShopRows, TopTabsAreSortedAndPagesCategorised) {
  tables.Add("GameCashShopUITabKeyData", R"([
        {"key": 10, "top_order": 3, "pages": [1]}, {"key": 11, "top_order": 1, "pages": [2, 3], "pageTypes": [1, 2]},
        {"key": 12, "top_order": 2}])")
      .Add("GameCashCategoryData", R"([
        {"uniqueId": "CASHSHOP_CATEGORY_12", "key": 7, "page": 12, "title": "t12"},
        {"uniqueId": "CASHSHOP_CATEGORY_-1", "key": 7, "page": -1, "title": "t-1"},
        {"uniqueId": "CASHSHOP_CATEGORY_2", "key": 1, "page": 2}])")
      .Add("GameCashShopPageItemData", R"([{"page": 2, "itemPaths": ["a", "b"], "itemCounts": [3, 4]}])")
      .Open();
  EXPECT_EQ(GameCashShopUITabKeyData::Find(12)->top_order, 2);  // read from the store before the preload
  GameCashShopUITabKeyData::ReadAll();
  const auto& tabs = GameCashShopUITabKeyData::GetCache();
  ASSERT_EQ(tabs.size(), 3u);
  // Sorted by top_order 1, 2, 3, which turns the stored key order 10, 11, 12 into 11, 12, 10.
  EXPECT_EQ(tabs[0]->key, 11);
  EXPECT_EQ(tabs[1]->key, 12);
  EXPECT_EQ(tabs[2]->key, 10);
  // Once the list is filled, Find returns the list's own object, not a copy read from the store.
  EXPECT_EQ(GameCashShopUITabKeyData::Find(10), tabs[2]);
  GameDB::Close<GameCashShopUITabKeyData>();
  EXPECT_EQ(GameCashShopUITabKeyData::Find(99), nullptr);  // from the list only
  GameDB::Load<GameCashShopUITabKeyData>();

  // Find goes by page, -1 included, and needs no preload. FindAllByKey goes by the key column
  // instead, where the two rows with key 7 belong together.
  EXPECT_EQ(GameCashCategoryData::Find(12)->title, "t12");
  EXPECT_EQ(GameCashCategoryData::Find(-1)->title, "t-1");
  EXPECT_EQ(GameCashCategoryData::Find(3), nullptr);
  GameCashCategoryData::List seasons;
  EXPECT_TRUE(GameCashCategoryData::FindAllByKey(7, seasons));
  EXPECT_EQ(seasons.size(), 2u);

  EXPECT_EQ(GameCashShopPageItemData::Find(2), nullptr);  // never read from the store
  GameCashShopPageItemData::ReadAll();
  EXPECT_EQ(*GameCashShopPageItemData::Find(2)->itemCounts, (Ints{3, 4}));
  EXPECT_EQ(GameCashShopPageItemData::Find(3), nullptr);
  GameCashShopPageItemData::Clear();
  // FindAll gives the row straight after Clear, so unlike Find it does not depend on an earlier
  // ReadAll.
  EXPECT_EQ(GameCashShopPageItemData::FindAll().size(), 1u);
}

TEST_F(ShopRows, ProductKeysBannersAndCosmeticGroups) {
  tables.Add("GameCashShopProductKeyData", R"([{"key": 1, "ProductID_android": "gem_1"},
                                               {"key": 2, "ProductID_android": "gem_2"}])")
      .Add("GameBannerData", R"([{"key": 1, "img": "b1", "showTime": 9000000000}])")
      .Add("GameCosmeticGroupData", R"([
        {"uniqueId": 1, "key": 5, "sort": "cweapon", "itemkey": 100},
        {"uniqueId": 2, "key": 5, "sort": "carmor", "itemkey": 101},
        {"uniqueId": 3, "key": 6, "sort": "cweapon", "itemkey": 102}])")
      .Open();
  EXPECT_EQ(GameCashShopProductKeyData::FindAll().size(), 2u);
  EXPECT_EQ(GameCashShopProductKeyData::Find(2)->ProductID_android, "gem_2");

  std::shared_ptr<GameBannerData> banner;
  EXPECT_FALSE(GameBannerData::Find(2, banner));
  // A miss creates no row: the pointer passed in as null is still null.
  EXPECT_FALSE(banner);
  ASSERT_TRUE(GameBannerData::Find(1, banner));
  // The stored 9000000000 exceeds 32 bits, so a narrower field would fail here.
  EXPECT_EQ(banner->showTime, 9000000000LL);

  // The list starts out absent, and the first call creates it.
  std::optional<GameCosmeticGroupData::List> group;
  EXPECT_TRUE(GameCosmeticGroupData::FindAll(5, group));
  ASSERT_TRUE(group);
  EXPECT_EQ(group->size(), 2u);
  EXPECT_TRUE(GameCosmeticGroupData::FindAll(5, "cweapon", group));
  // The second call adds to the 2 rows already there instead of replacing them. The third entry is
  // the group's cweapon row read once more, hence itemkey 100 again.
  ASSERT_EQ(group->size(), 3u);
  EXPECT_EQ((*group)[2]->itemkey, 100);
  std::optional<GameCosmeticGroupData::List> none;
  // No match still returns true and leaves a list that exists but is empty, so a caller has to
  // look at the size, not at the result.
  EXPECT_TRUE(GameCosmeticGroupData::FindAll(7, "cweapon", none));
  EXPECT_TRUE(none && none->empty());
}

// --- in-app prices and currencies -------------------------------------------

TEST_F(ShopRows, LocalPricesAndCurrencySymbols) {
  tables.Add("GameCashShopInAppProductData", R"([
        {"uniqueId": "INAPP_PRODUCT_GEM_PACK_01", "ProductID": "gem_pack_01", "Prices": {"KR": 1200.5, "US": 0.99}},
        {"uniqueId": "INAPP_PRODUCT_NOPRICE", "ProductID": "noprice"}])")
      .Add("GameCashShopInAppCurrencyData", R"([
        {"uniqueId": "INAPP_CURRENCY_KR", "CountryCode": "KR", "CurrencyCode": "KRW", "CurrencySymbol": "W"},
        {"uniqueId": "INAPP_CURRENCY_US", "CountryCode": "US", "CurrencyCode": "USD", "CurrencySymbol": "$"},
        {"uniqueId": "INAPP_CURRENCY_AS", "CountryCode": "AS", "CurrencyCode": "USD", "CurrencySymbol": "US$"}])")
      .Open();
  EXPECT_EQ(GameCashShopInAppProductData::Find("gem_pack_01")->ProductID, "gem_pack_01");
  // The letter case of the product id does not matter; both spellings reach the same row.
  ASSERT_TRUE(GameCashShopInAppProductData::Find("GEM_PACK_01"));
  // Set to 5 before each miss below as well, so a 0 afterwards proves that the lookup wrote it.
  double price = 5;
  EXPECT_TRUE(GameCashShopInAppProductData::FindPriceByCountyryCode("gem_pack_01", "kr", price));
  // 1200.5 is exact in binary, so comparing doubles for equality is sound here.
  EXPECT_EQ(price, 1200.5);
  // A country without a price is a miss, not an error.
  price = 5;
  EXPECT_FALSE(GameCashShopInAppProductData::FindPriceByCountyryCode("gem_pack_01", "JP", price));
  EXPECT_EQ(price, 0);
  // Besides a country without a price, a product without a price list and an unknown product also
  // give false and 0.
  price = 5;
  EXPECT_FALSE(GameCashShopInAppProductData::FindPriceByCountyryCode("noprice", "KR", price));
  EXPECT_EQ(price, 0);
  price = 5;
  EXPECT_FALSE(GameCashShopInAppProductData::FindPriceByCountyryCode("missing", "KR", price));
  EXPECT_EQ(price, 0);

  EXPECT_EQ(GameCashShopInAppCurrencyData::Find("us")->CurrencyCode, "USD");
  EXPECT_EQ(GameCashShopInAppCurrencyData::Find("JP"), nullptr);
  EXPECT_EQ(GameCashShopInAppCurrencyData::GetCurrencySymbolByCurrencyCode("USD"), "$");  // the first of two
  // The "USD" lookup just before has filled the kept list, so "KRW" can be answered with the table
  // closed. Swapping the two steps would take that away.
  GameDB::Close<GameCashShopInAppCurrencyData>();
  EXPECT_EQ(GameCashShopInAppCurrencyData::GetCurrencySymbolByCurrencyCode("KRW"), "W");  // read once
  // Currency codes are compared with their letter case, unlike the country code "us" above, and an
  // unknown or none code gives a none symbol, not an empty text.
  EXPECT_TRUE(GameCashShopInAppCurrencyData::GetCurrencySymbolByCurrencyCode("usd").IsNull());
  EXPECT_TRUE(GameCashShopInAppCurrencyData::GetCurrencySymbolByCurrencyCode(NullableString()).IsNull());
}

// --- in-game shop -----------------------------------------------------------

TEST_F(ShopRows, ProductRowsComeFromAPoolThatRefusesADoubleRelease) {
  tables.Add("GameShopItemData", R"([
        {"uid": 1, "shopType": "general", "tab": 2, "coin": 50, "seasonNum": [1, 2]},
        {"uid": 2, "shopType": "guild", "tab": 1, "coin": 70}])")
      .Open();
  const auto first = GameShopItemData::Find(1);
  ASSERT_TRUE(first);
  // SetUp left the pool empty, so this first Find made a batch of 30 rows and took one of them.
  EXPECT_EQ(GameShopItemData::POOLS.Count(), 29u);
  EXPECT_EQ(first->coin, 50);
  // The rows taken here are dropped, not released, and so never return to the pool: 29 less 29
  // leaves 0.
  for (int i = 0; i < 29; ++i) GameShopItemData::GET();
  EXPECT_EQ(GameShopItemData::POOLS.Count(), 0u);
  GameShopItemData::GET();  // the 31st row: 30 more
  EXPECT_EQ(GameShopItemData::POOLS.Count(), 29u);

  // Emptied so that the released row is the only spare one and the next Find has to reuse it.
  GameShopItemData::POOLS.Clear();
  GameShopItemData::RELEASE(first);
  std::vector<std::string> warnings;
  // The sink captures the local list by reference, so it must be removed before the list goes out
  // of scope.
  engine::Log::SetSink([&](engine::LogLevel level, std::string_view, std::string_view text) {
    if (level == engine::LogLevel::Warning) warnings.emplace_back(text);
  });
  GameShopItemData::RELEASE(first);  // twice: refused
  GameShopItemData::RELEASE(nullptr);
  engine::Log::SetSink(nullptr);
  // One warning for the repeated release and none for the null row; neither call adds to the pool,
  // which holds the row once.
  EXPECT_EQ(warnings.size(), 1u);
  EXPECT_EQ(GameShopItemData::POOLS.Count(), 1u);
  const auto again = GameShopItemData::Find(2);
  EXPECT_EQ(again, first);  // the released row, now holding product 2
  EXPECT_EQ(again->shopType, "guild");
  // Product 1 had filled seasonNum; product 2 stores none, so a value here would be a leftover of
  // the row's earlier use.
  EXPECT_FALSE(again->seasonNum);
  // A miss gives its row back.
  GameShopItemData::RELEASE(std::make_shared<GameShopItemData>());
  const std::size_t before = GameShopItemData::POOLS.Count();
  EXPECT_EQ(GameShopItemData::Find(9), nullptr);
  EXPECT_EQ(GameShopItemData::POOLS.Count(), before);
}

TEST_F(ShopRows, ShopCompositionsConditionsAndSeasonPasses) {
  tables.Add("GameShopCompositionData", R"([{"key": "shop_a", "title": "A", "tab": [1, 2], "tabName": ["x", "y"]},
                                            {"key": "shop_b", "title": "B"}])")
      .Add("GameShopConditionData", R"([{"key": 1, "conditionType": "quest"}, {"key": 2, "conditionType": "lv"}])")
      .Add("GameSeasonPassCategoryData", R"([{"seasonpassGroupKey": 1, "seasonpassOn": 1, "stringidx": "sp1"},
                                               {"seasonpassGroupKey": 2, "stringidx": "sp2"}])")
      .Add("GameSeasonPassExpData", R"([{"groupKey": 1, "needExps": [0, 10, 20], "startBonusLevel": 3}])")
      .Add("GameSeasonPassLevelData", R"([{"index": 1, "seasonpassGroupKey": 1, "seasonpassLevel": 1}])")
      .Open();
  EXPECT_EQ(*GameShopCompositionData::Find("shop_a")->tab, (Ints{1, 2}));
  // Shop keys are matched exactly, letter case included.
  EXPECT_EQ(GameShopCompositionData::Find("SHOP_A"), nullptr);
  const auto shop = GameShopCompositionData::Find_Single("shop_a");
  EXPECT_EQ(GameShopCompositionData::Find_Single("shop_b"), shop);
  // The shared row now holds shop_b, which stores no tab list, so the one of shop_a must not
  // remain.
  EXPECT_FALSE(shop->tab);
  EXPECT_EQ(GameShopCompositionData::Find_Single("shop_c"), nullptr);
  // The miss on shop_c has not disturbed the shared row.
  EXPECT_EQ(shop->title, "B");

  const auto condition = GameShopConditionData::Find_Single(1);
  EXPECT_EQ(GameShopConditionData::Find_Single(2), condition);
  // The row first fetched as condition 1 now reads as condition 2, because both calls return the
  // same object.
  EXPECT_EQ(condition->conditionType, "lv");

  const auto pass = GameSeasonPassCategoryData::Find_Single(1);
  ASSERT_TRUE(pass);
  EXPECT_EQ(GameSeasonPassCategoryData::Find_Single(2), pass);
  EXPECT_EQ(pass->stringidx, "sp2");
  // Pass 2 stores no seasonpassOn; a 1 here would come from pass 1, which was in the shared row
  // before.
  EXPECT_EQ(pass->seasonpassOn, 0);
  EXPECT_EQ(GameSeasonPassCategoryData::Find_Single(3), nullptr);
  EXPECT_EQ(pass->stringidx, "sp2");
  // Find reads into a row of its own, so it still gives pass 1's value although the shared row
  // holds pass 2.
  EXPECT_EQ(GameSeasonPassCategoryData::Find(1)->seasonpassOn, 1);
  EXPECT_EQ(GameSeasonPassExpData::Find_Single(1)->startBonusLevel, 3);
  EXPECT_EQ(GameSeasonPassExpData::Find_Single(2), nullptr);
  EXPECT_EQ(*GameSeasonPassExpData::Find(1)->needExps, (Ints{0, 10, 20}));
}

// --- start-up preload and clear-all -----------------------------------------

TEST_F(ShopRows, ThePreloadFillsAndTheClearAllEmptiesTheListsItNames) {
  // SetUp does not reset these five lists, so they are emptied here; otherwise rows from an
  // earlier test could pass for the work of the preload.
  GameRarityData::Clear();
  GameItemEquipSlotData::CachedData.Clear();
  GameStorageUIData::Clear();
  GamePrivateStoreData::Clear();
  GameUIResourceBarHUDDisplayData::Clear();
  tables.Add("GameRarityData", R"([{"key": 1, "name": "hero", "Opt_slot": 4}])")
      .Add("GameItemEquipSlotData", R"([{"slot": 1, "itemtype": "sword"}])")
      .Add("GameStorageUIData", R"([{"key": 1, "TabSecond": "equip", "itemType": "sword"}])")
      .Add("GamePrivateStoreData", R"([{"psKey": 1, "ticketItem": 9}])")
      .Add("GameCashShopUITabKeyData", R"([{"key": 1, "top_order": 1}])")
      .Add("GameCashShopPageItemData", R"([{"page": 1}])")
      .Add("GameUIResourceBarHUDDisplayData", R"([{"key": 1, "resource_key": 101}])")
      .Open({}, true);
  // The test calls no ReadAll itself: the lists are already filled when Open, given true as its
  // second argument, returns. The 4 is the row's Opt_slot, not its key 1.
  EXPECT_EQ(GameRarityData::ToNumber("hero"), 4);
  EXPECT_TRUE(GameItemEquipSlotData::Find("sword"));
  EXPECT_TRUE(GameStorageUIData::FindByItemType("sword"));
  // Looked up by ticketItem 9, not by psKey 1; the display row below is likewise found by its
  // resource_key 101.
  EXPECT_TRUE(GamePrivateStoreData::Find(9));
  EXPECT_EQ(GameCashShopUITabKeyData::GetCache().size(), 1u);
  EXPECT_TRUE(GameCashShopPageItemData::Find(1));
  EXPECT_TRUE(GameUIResourceBarHUDDisplayData::Find(101));

  // Empties five of the seven lists checked above. The equip slots and the page items keep their
  // rows, so code that relies on a full reset has to clear those two separately.
  GameDB::Cleanup(true);
  EXPECT_EQ(GameRarityData::ToNumber("hero"), 0);
  EXPECT_TRUE(GameItemEquipSlotData::Find("sword"));  // not among the cleared lists
  EXPECT_FALSE(GameStorageUIData::FindByItemType("sword"));
  EXPECT_FALSE(GamePrivateStoreData::Find(9));
  EXPECT_TRUE(GameCashShopUITabKeyData::GetCache().empty());
  EXPECT_TRUE(GameCashShopPageItemData::Find(1));  // the clear-all leaves it filled
  EXPECT_FALSE(GameUIResourceBarHUDDisplayData::Find(101));
}

}  // namespace
