// The cash shop manager: what it asks, how it keeps a page's products as
// tiles, and its lookups.
#include "features/cashshop/model/MirelCashShopManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/rows/GameCashShopData.h"
#include "engine/testing/EngineTest.h"
#include "services/testing/RecordingAssets.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingStrings.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "ui/hud/notice/MirelNoticeManager.h"

namespace {

using M = MirelCashShopManager;

// Feeds server answers straight into the manager and reads the result back through its lookups,
// with static rows built for each test. The recorders come before their faces and the manager
// comes last, so it is destroyed while the faces still stand.
class MirelCashShopManagerTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The row table is a static object; a new one is put in place before the fixture rows are
    // loaded.
    GameCashShopData::SingleData = std::make_shared<GameCashShopData>();
    // The rows are chosen as edge cases: 11 and 13 share daily free group 7, 14 has the lowest
    // order, 12 has "NULL" as its name, product key 2 has no Android id, and JP has a price but no
    // currency row.
    tables
        .Add("GameCashShopData", R"([
          {"uid": 11, "page": 3, "order": 5, "type": 7, "itemName": "cash_11", "dailyFree_Group1": 7, "reddotOn": 1},
          {"uid": 12, "page": 3, "order": 1, "type": 1, "itemName": "NULL"},
          {"uid": 13, "page": 3, "order": 9, "type": 7, "dailyFree_Group1": 7},
          {"uid": 14, "page": 3, "order": 0, "type": 4, "reddotOn": 0},
          {"uid": 15, "page": 3, "order": 2, "type": 14, "reddotOn": 1}])")
        .Add("GameCashShopProductKeyData", R"([
          {"key": 1, "ProductID_android": "gem_pack_01", "ProductID_ios": "gem.i"},
          {"key": 2, "ProductID_ios": "ios_only"}])")
        .Add("GameCashShopInAppProductData", R"([
          {"uniqueId": "INAPP_PRODUCT_GEM_PACK_01", "ProductID": "gem_pack_01",
           "Prices": {"KR": 1234.5, "US": 1000, "JP": 0.1234567890123}}])")
        .Add("GameCashShopInAppCurrencyData", R"([
          {"uniqueId": "INAPP_CURRENCY_KR", "CountryCode": "KR", "CurrencyCode": "KRW", "CurrencySymbol": "W"},
          {"uniqueId": "INAPP_CURRENCY_US", "CountryCode": "US", "CurrencyCode": "USD", "CurrencySymbol": "$"}])")
        .Open();
  }
  void TearDown() override {
    manager.Clear();
    MirelNoticeManager::ReleaseDefault();
    EngineTest::TearDown();
  }
  // The default of -2 leaves limit_info out altogether. It cannot be -1, because that is the
  // status the manager itself gives to a product without limit info.
  static void Add(KVNF::sc_common_shop_product_list_res& res, int uid, int status = -2) {
    KVNF::Client_Common_Shop_Product& p = *res.add_products();
    p.set_uid(uid);
    if (status != -2) p.mutable_limit_info()->set_status(status);
  }

  tablebuilder::FixtureTables tables;
  RecordingConnector connector;
  ScopedFace<ConnectorFace> connectorFace{&connector};
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingAssets assets;
  ScopedFace<AssetsFace> assetsFace{&assets};
  M manager;
};

TEST_F(MirelCashShopManagerTest, ATagIconLoadsOnceAndIsServedFromTheCacheUntilClear) {
  std::vector<engine::Sprite*> got;
  const auto hear = [&](engine::Sprite* sprite) { got.push_back(sprite); };
  // The first request only starts a load; the callback runs when the sprite arrives, while a
  // cached sprite is handed over during the call.
  manager.GetTagIcon(2, hear);
  ASSERT_EQ(assets.PendingPaths(), (std::vector<std::string>{"UI/Mirel/CashShop/cashshop_hot.png"}));
  EXPECT_TRUE(got.empty()) << "nothing before the sprite comes";
  assets.CompleteAll();
  ASSERT_EQ(got.size(), 1u);
  ASSERT_NE(got[0], nullptr);
  manager.GetTagIcon(2, hear);
  EXPECT_TRUE(assets.pending.empty()) << "the cached sprite serves";
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[1], got[0]);
  // No tag, an unknown one and a missing sprite call nothing.
  assets.missing.insert("UI/Mirel/CashShop/cashshop_event.png");
  // Of these three tags only 3 starts a load, so a single path is pending, and its failure leaves
  // the count of calls at 2.
  for (int tag : {0, 4, 3}) manager.GetTagIcon(tag, hear);
  EXPECT_EQ(assets.PendingPaths(), (std::vector<std::string>{"UI/Mirel/CashShop/cashshop_event.png"}));
  assets.CompleteAll();
  EXPECT_EQ(got.size(), 2u);
  manager.Clear();
  // Clear gives back the one sprite that was loaded; the failed load has nothing to release.
  EXPECT_EQ(assets.released, (std::vector<std::string>{"UI/Mirel/CashShop/cashshop_hot.png"}));
  manager.GetTagIcon(2, hear);
  EXPECT_EQ(assets.pending.size(), 1u) << "after Clear the tag loads again";
}

TEST_F(MirelCashShopManagerTest, ATagIconArrivingAfterTheManagerWentCallsNothing) {
  auto gone = std::make_unique<M>();
  bool heard = false;
  gone->GetTagIcon(1, [&](engine::Sprite*) { heard = true; });
  // The manager goes away while its load is still pending, and the load is not cancelled. When the
  // sprite comes it must be released at once without running the callback, or nobody would own it.
  gone.reset();
  ASSERT_EQ(assets.pending.size(), 1u);
  assets.CompleteAll();
  EXPECT_FALSE(heard);
  EXPECT_EQ(assets.released, (std::vector<std::string>{"UI/Mirel/CashShop/cashshop_new.png"}));
}

TEST_F(MirelCashShopManagerTest, AskingForPageZeroSendsNothingAndNeverCallsBack) {
  int calls = 0;
  manager.SendProductList(0, [&] { ++calls; });
  EXPECT_TRUE(connector.SentOf<KVNF::cs_common_shop_product_list_req>().empty());
  // The last argument is sent as the ad key. The callback stays silent because sending alone does
  // not run it; only an answer does.
  manager.SendProductList(3, [&] { ++calls; }, nullptr, 2);
  const auto sent = connector.SentOf<KVNF::cs_common_shop_product_list_req>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]->shop_type(), 1);
  EXPECT_EQ(sent[0]->shop_page(), 3);
  EXPECT_TRUE(sent[0]->show_seasonpass_info());
  EXPECT_EQ(sent[0]->ad_key(), 2);
  EXPECT_EQ(calls, 0);
}

TEST_F(MirelCashShopManagerTest, ProductsOfADailyFreeGroupShareATileAndBuyableTilesComeFirst) {
  int calls = 0, events = 0;
  manager.SendProductList(3, [&] { ++calls; });
  manager.EventChangeProductList().Add([&] { ++events; });
  KVNF::sc_common_shop_product_list_res res;
  res.set_shop_page(3);
  Add(res, 11);
  Add(res, 99);  // no static row: skipped
  // Status 3 marks 12 as bought, which outweighs its low order of 1 when the tiles are sorted.
  Add(res, 12, 3);
  Add(res, 13);
  Add(res, 14, 0);
  manager.On_sc_common_shop_product_list_res(AGENTTYPE::FIELD, 0, res);
  // Five products came in and 99 was dropped, so four remain. Their indexes follow the kept list
  // and have no gap.
  ASSERT_EQ(manager.CashShopItemCount(), 4);
  EXPECT_EQ(manager.GetCashShopItemByIndex(1).uid, 12);
  EXPECT_EQ(manager.GetCashShopItemByIndex(1).index, 1);
  // Group 7 holds 11 and 13 with 11's order; 12 is bought (status 3) and
  // goes last whatever its order.
  ASSERT_EQ(manager.CashShopItemInfoCount(), 3);
  // The tiles run 14 with order 0, group 7 with order 5, then the bought 12. Sorting by order
  // alone would put 12 second.
  EXPECT_EQ(manager.GetCashShopItemInfoByIndex(0)->cashShopItemList[0].uid, 14);
  const M::CashShopItemInfo* group = manager.GetCashShopItemInfoByIndex(1);
  EXPECT_EQ(group->groupKey, 7);
  EXPECT_EQ(group->order, 5);
  ASSERT_EQ(group->cashShopItemList.size(), 2u);
  EXPECT_EQ(group->cashShopItemList[1].uid, 13);
  // A product outside any group gets a tile of its own with key -1.
  EXPECT_EQ(manager.GetCashShopItemInfoByIndex(2)->groupKey, -1);
  // An index past the end answers null, so callers have to check the pointer.
  EXPECT_EQ(manager.GetCashShopItemInfoByIndex(3), nullptr);
  EXPECT_EQ(manager.GetCashShopItemInfoByGroupKey(7), group);
  // The callback stays for the next answer.
  manager.On_sc_common_shop_product_list_res(AGENTTYPE::FIELD, 0, res);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(events, 2);
}

TEST_F(MirelCashShopManagerTest, LookupsCopyTheProductsAndAnswerMissesPlainly) {
  KVNF::sc_common_shop_product_list_res res;
  Add(res, 11);
  Add(res, 13);
  manager.On_sc_common_shop_product_list_res(AGENTTYPE::FIELD, 0, res);
  M::CashShopItem item;
  ASSERT_TRUE(manager.GetCashShopItemByUid(13, item));
  // The lookup fills a copy: changing it leaves the manager's product at status -1.
  item.status = 3;
  EXPECT_EQ(manager.GetCashShopItemList()[1].status, -1);
  EXPECT_FALSE(manager.GetCashShopItemByUid(12, item));
  // A miss also resets the output, so the data of 13 from the earlier hit cannot be mistaken for
  // product 12.
  EXPECT_EQ(item.uid, 0);
  int page = -1;
  std::vector<int> uids;
  EXPECT_TRUE(manager.GetCashShopItemByItemType(7, page, uids));
  EXPECT_EQ(uids, (std::vector<int>{11, 13}));
  // The answer carries no shop_page, so this 3 comes from the products' static row.
  EXPECT_EQ(page, 3);
  EXPECT_FALSE(manager.GetCashShopItemByItemType(4, page, uids));
  // A miss puts the page back to 0 instead of leaving the 3 of the lookup before.
  EXPECT_EQ(page, 0);
  // "NULL" names no text.
  manager.On_sc_common_shop_product_list_res(AGENTTYPE::FIELD, 0, [] {
    KVNF::sc_common_shop_product_list_res r;
    Add(r, 12);
    return r;
  }());
  EXPECT_TRUE(manager.GetCashShopItemByIndex(0).itemNameStrKey.empty());
}

// A store price from the static tables: grouped, up to ten decimals, and
// the region's symbol; a region without a currency row keeps the price.
TEST_F(MirelCashShopManagerTest, StorePricesComeFromTheTablesByProductKeyOrId) {
  // The result is true only if both price and currency are found: JP fills the price and still
  // returns false. Its 0.1234567890123 is cut to ten decimals and loses the closing zero. The
  // region ignores case, as "us" shows. A known product without a price for the region gives
  // "N/A", while a key that yields no product id gives "0" and an empty symbol.
  struct Case {
    int key;
    const char* region;
    bool found;
    const char* price;
    const char* symbol;
  } cases[] = {
      {1, "KR", true, "1,234.5", "W"},
      {1, "us", true, "1,000", "$"},
      {1, "JP", false, "0.123456789", "N/A"},
      {1, "FR", false, "N/A", "N/A"},
      {1, "null", false, "N/A", "N/A"},
      {2, "KR", false, "0", ""},
      {0, "KR", false, "0", ""},
      {9, "KR", false, "0", ""},
  };
  for (const Case& c : cases) {
    std::string price, symbol;
    EXPECT_EQ(M::GetInAppProductPriceByKey(c.key, c.region, price, symbol), c.found) << c.key << c.region;
    EXPECT_EQ(price, c.price) << c.key << c.region;
    EXPECT_EQ(symbol, c.symbol) << c.key << c.region;
  }
  std::string id;
  EXPECT_TRUE(M::TryGetProductId(1, id));
  EXPECT_EQ(id, "gem_pack_01");
  // Row 2 exists but has only an iOS id, so the Android lookup fails.
  EXPECT_FALSE(M::TryGetProductId(2, id));
  std::string price, symbol;
  EXPECT_FALSE(M::GetInAppProductPriceById("", "KR", price, symbol));
  EXPECT_EQ(price, "N/A");
}

// The static product lookup goes through the live manager.
TEST_F(MirelCashShopManagerTest, TheStaticProductLookupAsksTheLiveManager) {
  KVNF::sc_common_shop_product_list_res res;
  Add(res, 13, 2);
  manager.On_sc_common_shop_product_list_res(AGENTTYPE::FIELD, 0, res);
  M::CashShopItem item;
  // No manager is passed in, yet the product just given to the fixture's manager is found, with
  // its status of 2 intact.
  ASSERT_TRUE(M::TryGetProductByUid(13, item));
  EXPECT_EQ(item.status, 2);
  EXPECT_FALSE(M::TryGetProductByUid(12, item));
}

TEST_F(MirelCashShopManagerTest, TheAdPassFollowsOnlyAnswersForAnAdKind) {
  KVNF::sc_common_shop_product_list_res res;
  res.set_ad_key(2);
  res.add_ad_free_group(1);
  manager.On_sc_common_shop_product_list_res(AGENTTYPE::FIELD, 0, res);
  EXPECT_TRUE(manager.isActiveAdPass());
  // Ad key 0 marks an answer that says nothing about adverts. Its empty group list must not end
  // the pass, or every plain page refresh would switch it off. The same empty list under ad key 2
  // does end it.
  res.set_ad_key(0);
  res.clear_ad_free_group();
  manager.On_sc_common_shop_product_list_res(AGENTTYPE::FIELD, 0, res);
  EXPECT_TRUE(manager.isActiveAdPass());
  res.set_ad_key(2);
  manager.On_sc_common_shop_product_list_res(AGENTTYPE::FIELD, 0, res);
  EXPECT_FALSE(manager.isActiveAdPass());
}

TEST(MirelCashShopManagerNotice, TheRedDotFollowsTheRowsRuleAndTheAdPassOnDesktopPlayers) {
  // The fields are the inputs of NoticeOf, with the expected result last. NoticeOf is static and
  // works on its arguments alone, so no fixture or tables are needed. The incoming flag decides
  // only for some rows: at status 10 it lights type 1 but not type 7, and it cannot light a bought
  // product.
  struct Case {
    int type;
    int status;
    int reddotOn;
    bool incoming;
    bool desktop;
    bool adPass;
    bool notice;
  };
  const Case cases[] = {
      {14, 0, 1, false, false, false, true},  // ad-free, phone: buyable
      {14, 0, 1, false, true, false, false},  // ad-free, desktop, no pass
      {15, 0, 1, false, true, true, true},    // ad-free, desktop, pass
      {15, 3, 1, true, true, true, false},    // bought
      {1, 0, 1, false, true, false, true},    // other kinds ignore the pass
      {4, 0, 0, true, false, false, false},   // monthly without the column
      {7, 0, 0, false, false, false, true},   // daily free: buyable
      {7, 10, 0, true, false, false, false},
      {1, 10, 0, true, false, false, true},   // the condition reward decides
      {1, 0, 0, false, false, false, false},
  };
  for (const Case& c : cases) {
    M::CashShopItem item;
    item.itemType = c.type;
    item.status = c.status;
    EXPECT_EQ(M::NoticeOf(item, c.reddotOn, c.incoming, c.desktop, c.adPass), c.notice)
        << c.type << "/" << c.status << "/" << c.reddotOn << "/" << c.desktop << c.adPass;
  }
}

TEST_F(MirelCashShopManagerTest, ActivePagesAreSortedAndTheirCallbackRunsOnce) {
  int calls = 0;
  // With no page answer yet the first page is 0, the same number that SendProductList refuses to
  // ask for.
  EXPECT_EQ(manager.GetFirstActiaionPage(), 0);
  manager.SendActivationPageCount([&] { ++calls; });
  ASSERT_EQ(connector.SentOf<KVNF::cs_common_shop_page_info_list_req>().size(), 1u);
  KVNF::sc_common_shop_page_info_list_res res;
  res.add_pages()->set_shop_page(5);
  res.add_pages()->set_shop_page(2);
  manager.On_sc_common_shop_page_info_list_res(AGENTTYPE::FIELD, 0, res);
  manager.On_sc_common_shop_page_info_list_res(AGENTTYPE::FIELD, 0, res);
  // The second answer finds no callback: this one is used up by the first answer, whereas the
  // product list callback stays for later ones.
  EXPECT_EQ(calls, 1);
  // The pages arrived as 5 and 2, so 2 shows that they were sorted and not kept in the order of
  // arrival.
  EXPECT_EQ(manager.GetFirstActiaionPage(), 2);
  EXPECT_TRUE(manager.IsActivationPage(5));
  EXPECT_FALSE(manager.IsActivationPage(3));
  manager.Clear();
  // Clear forgets the active pages, so page 5 is inactive until a new answer names it.
  EXPECT_FALSE(manager.IsActivationPage(5));
}

TEST_F(MirelCashShopManagerTest, SeasonPassProgressIsKeptPerPageAndGroup) {
  KVNF::sc_common_shop_product_list_res res;
  res.set_shop_page(4);
  KVNF::Client_Common_Shop_SeasonPass& s = *res.add_seasonpass_info();
  s.set_groupkey(8);
  s.set_level(3);
  s.set_last_level(2);
  manager.On_sc_common_shop_product_list_res(AGENTTYPE::FIELD, 0, res);
  // An answer without progress keeps the last one.
  manager.On_sc_common_shop_product_list_res(AGENTTYPE::FIELD, 0, KVNF::sc_common_shop_product_list_res{});
  // Both page and group must match: the progress stored under page 4 and group 8 is not found
  // under group 9. The answer's last_level of 2 becomes preLevel.
  const auto info = manager.GetSeasonPassInfo(4, 8);
  ASSERT_EQ(info.size(), 1u);
  EXPECT_EQ(info[0].curLevel, 3);
  EXPECT_EQ(info[0].preLevel, 2);
  EXPECT_TRUE(manager.GetSeasonPassInfo(4, 9).empty());
}

TEST(CashShopItemTest, TheRemainingTimeCountsDownFromTheAnswerAndStopsAtZero) {
  M::CashShopItem item;
  // A product without a duration has no time left, whatever the clock says.
  EXPECT_EQ(item.GetRemainTime(1000), 0);
  item.status_duration = 100;
  item.status_timeStamp = 1000;
  // The current time is passed in, so no clock is needed: 1000 + 100 - 1030 = 70. At 2000 the sum
  // would be -900, which is raised to 0.
  EXPECT_EQ(item.GetRemainTime(1030), 70);
  EXPECT_EQ(item.GetRemainTime(2000), 0);
  // Statuses from -1, meaning no limit info, up to 2 can be bought. The values 3, 4 and 13 below
  // count as paid, and a paid product is not for sale.
  for (int status : {-1, 0, 1, 2}) {
    M::CashShopItem open;
    open.status = status;
    EXPECT_TRUE(open.IsBuyAvailableItem()) << status;
  }
  for (int status : {3, 4, 13}) {
    M::CashShopItem paid;
    paid.status = status;
    EXPECT_TRUE(paid.IsPaidItem());
    EXPECT_FALSE(paid.IsBuyAvailableItem());
  }
}

}  // namespace
