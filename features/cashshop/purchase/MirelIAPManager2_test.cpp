// The store purchase service over the store stand-in and the market-action
// queues: prices from the store's catalogue, a purchase reported to the
// server with the store's receipt and left pending until the server's
// answer names it, the queues' re-sends and acknowledgements, and the
// pushed consumed transactions.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "data/rows/GameCashShopData.h"
#include "engine/core/MainThread.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/LogCapture.h"
#include "features/cashshop/model/MirelCashShopManager.h"
#include "features/cashshop/purchase/MirelIAPManager2.h"
#include "features/cashshop/purchase/PushShopPurchase.h"
#include "features/cashshop/purchase/ReturnMarketAction.h"
#include "features/cashshop/purchase/StorePriceFormat.h"
#include "sdk/store/StoreReceipt.h"
#include "services/testing/RecordingChat.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingItems.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingUIFramework.h"
#include "services/testing/RecordingWidgets.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "ui/framework/UIPopupManager.h"

namespace {

using IAP = MirelIAPManager2;
using Req = KVNF::cs_market_action_req;
using sdk::store::ScriptedStore;
using sdk::store::StoreReceipt;

// Two real-money products, the box (uid 1002, key 1) and the gems (uid 1003, key 2), stand over a
// scripted store, with recorders in place of the game's services. Unless a test changes the route,
// it is the App Store on iOS. Time passes only through Frames, which runs the main-thread tasks
// and ticks the queue.
class MirelIAPManager2Test : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    UIPopupManager::Reset();
    // The price table lists product 1 alone, and only KR has a currency row. The test of prices
    // without the store relies on both gaps.
    tables
        .Add("GameCashShopData", R"([
          {"uid": 1002, "page": 1, "type": 1, "InAppPurchase": 1, "ProductKey": 1},
          {"uid": 1003, "page": 1, "type": 1, "InAppPurchase": 1, "ProductKey": 2}])")
        .Add("GameCashShopProductKeyData", R"([
          {"key": 1, "ProductID_android": "box.a", "ProductID_ios": "box.i"},
          {"key": 2, "ProductID_android": "gem.a", "ProductID_ios": "gem.i"}])")
        .Add("GameCashShopInAppProductData", R"([
          {"uniqueId": "INAPP_PRODUCT_1", "ProductID": "1", "Prices": {"KR": 5500, "US": 4.99}}])")
        .Add("GameCashShopInAppCurrencyData", R"([
          {"uniqueId": "INAPP_CURRENCY_KR", "CountryCode": "KR", "CurrencyCode": "KRW", "CurrencySymbol": "W"}])")
        .Open();
    store.script.storeName = "AppleAppStore";
    // Listed under the product keys as text. The two prices differ in amount and currency, so a
    // mix-up of the products shows in the price text.
    store.script.listed["1"] = {"$4.99", "Box", "", "USD", 4.99};
    store.script.listed["2"] = {"₩5,500", "Gems", "", "KRW", 5500};
    // The rows can be looked up only now that the tables are open.
    box = GameCashShopData::Find(1002);
    gems = GameCashShopData::Find(1003);
  }
  void TearDown() override {
    // Done while the recorders are still in place: as members they are destroyed only after
    // TearDown.
    manager.Clear();
    UIPopupManager::Reset();
    // Tasks still waiting may refer to members of this fixture, so they are dropped before it
    // goes.
    engine::MainThread::DiscardPending();
    EngineTest::TearDown();
  }
  // Each frame runs the waiting tasks first and then ticks the queue, so what a task queues is
  // ticked in the same frame. At the default step, seven frames make 0.7 seconds.
  void Frames(int count, float dt = 0.1f) {
    for (int i = 0; i < count; ++i) {
      engine::MainThread::RunPending();
      queue.Tick(dt);
    }
  }
  std::vector<const Req*> Sent() const { return connector.SentOf<Req>(); }
  // Plays the server's answer to a queued request. Result 0 accepts it; the tests below use 8 as a
  // refusal.
  void Ack(int action, const std::string& orderid, int result = 0) {
    KVNF::sc_market_action_res res;
    res.set_action(action);
    res.set_orderid(orderid);
    res.set_result(result);
    queue.On_sc_market_action_res(AGENTTYPE::FIELD, 0, res);
  }

  // The order of the members matters, as they are destroyed in reverse: iap goes first and takes
  // its handlers out of manager and queue while both still exist, and each face goes before the
  // recorder it points to.
  tablebuilder::FixtureTables tables;
  RecordingConnector connector;
  ScopedFace<ConnectorFace> connectorFace{&connector};
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingWidgets widgets;
  ScopedFace<WidgetsFace> widgetsFace{&widgets};
  RecordingHud hud;
  ScopedFace<HudFace> hudFace{&hud};
  RecordingChat chat;
  ScopedFace<ChatFace> chatFace{&chat};
  RecordingItems items;
  ScopedFace<ItemsFace> itemsFace{&items};
  RecordingPlatform platform;
  ScopedFace<PlatformFace> platformFace{&platform};
  RecordingUIFramework ui;
  ScopedFace<UIFrameworkFace> uiFace{&ui};
  // The queue reads this through its lambda, so a test can change the login state while it runs.
  bool loggedIn = true;
  ScriptedStore store;
  ReturnMarketAction queue{[this] { return loggedIn; }};
  MirelCashShopManager manager;
  IAP iap{store, queue, manager, IAP::TargetStoreType::AppleAppStore, IAP::Platform::IOS};
  std::shared_ptr<GameCashShopData> box, gems;
};

TEST_F(MirelIAPManager2Test, PricesComeFromTheStoresCatalogueOnceItIsInitialised) {
  std::vector<std::string> prices;
  // Two asks before the store is up: one initialisation serves both.
  manager.GetLocalizedProductInfoByKey(box.get(), [&](const std::string& p) { prices.push_back(p); });
  manager.GetLocalizedProductInfoByKey(gems.get(), [&](const std::string& p) { prices.push_back(p); });
  // The store answers in a main-thread task, so no price can be known before the first frame.
  EXPECT_TRUE(prices.empty());
  Frames(1);
  EXPECT_EQ(prices, (std::vector<std::string>{"$4.99", "\u20a95,500"}));
  // The text form is also checked by itself: euros take a decimal comma and a sign at the end, and
  // an unknown currency code gets the general currency sign.
  EXPECT_EQ(StorePriceFormat::Currency(4.99, "EUR"), "4,99 \u20ac");
  EXPECT_EQ(StorePriceFormat::Currency(12, "XYZ"), "\u00a412.00");
}

TEST_F(MirelIAPManager2Test, EachStartOfTheStoreAsksItForTheTransactionsItHolds) {
  engine::testing::LogCapture log;
  // A price lookup alone starts the store; neither an account nor a purchase is needed for the
  // restore that follows.
  manager.GetLocalizedProductInfoByKey(box.get(), [](const std::string&) {});
  EXPECT_EQ(log.Count(engine::LogLevel::Info, "Restore of the store's transactions asked for"), 0);
  Frames(1);
  EXPECT_EQ(log.Count(engine::LogLevel::Info, "Restore of the store's transactions asked for"), 1);
}

TEST_F(MirelIAPManager2Test, WithoutTheStoreAPriceComesFromTheGamesPriceTableForTheDevicesRegion) {
  store.script.initFailure = ScriptedStore::FailureReason::PurchasingUnavailable;
  const char* before = std::getenv("LC_ALL");
  // Copied at once, because setenv may overwrite the text getenv points to. Afterwards the pointer
  // only tells whether the variable was set.
  const std::string kept = before ? before : "";
  struct Case {
    const char* locale;
    bool boxProduct;
    std::string price;
  };
  const Case cases[] = {
      {"ko_KR.UTF-8", true, "5,500"},  // region with its currency row
      {"en_US.UTF-8", true, "4.99"},   // price without a currency row: still the number
      {"fr_FR.UTF-8", true, "N/A"},    // no price for the region
      {"C", true, "N/A"},              // a locale without a region
      {"ko_KR.UTF-8", false, "N/A"},   // a product the table does not list
  };
  // All cases share one service. A failed start clears the initialising flag, so each lookup
  // starts the store again and fails again.
  for (const Case& c : cases) {
    setenv("LC_ALL", c.locale, 1);
    std::vector<std::string> prices;
    manager.GetLocalizedProductInfoByKey(c.boxProduct ? box.get() : gems.get(),
                                         [&](const std::string& p) { prices.push_back(p); });
    Frames(1);
    EXPECT_FALSE(iap.IsInitialized());
    EXPECT_EQ(prices, std::vector<std::string>{c.price}) << c.locale << " " << c.boxProduct;
  }
  // A variable that was not set is removed again, since an empty value would not be the same state
  // for the tests that follow.
  if (before) {
    setenv("LC_ALL", kept.c_str(), 1);
  } else {
    unsetenv("LC_ALL");
  }
}

TEST_F(MirelIAPManager2Test, APaidPurchaseIsReportedWithItsReceiptAndFinishedOnlyAfterTheServerGrantedIt) {
  iap.SetUserUuid("store-dev");
  int answers = 0;
  ASSERT_TRUE(manager.BuyStoreProduct(*box, [&](const KVNF::sc_common_shop_purchase_res&) { ++answers; }));
  // Time for the store to start, take the purchase and report it as paid.
  Frames(3);
  EXPECT_TRUE(manager.IsPurchasing());
  ASSERT_EQ(store.PendingTransactions().size(), 1u);
  // The store makes up the id, so it is read back here and compared with the receipt and the
  // confirmation later.
  const std::string tid = store.PendingTransactions()[0];
  Frames(6);
  ASSERT_FALSE(Sent().empty()) << "the purchase never reached the server";
  const Req& report = *Sent().front();
  EXPECT_EQ(report.action(), 0);
  EXPECT_EQ(report.market_login_type(), 1);
  // The report goes by the product's App Store id; the transaction is named only inside the
  // receipt checked below.
  EXPECT_EQ(report.orderid(), "box.i");
  const auto receipt = StoreReceipt::Verify(report.purchasetoken(), StoreReceipt::kDefaultKey);
  ASSERT_TRUE(receipt) << "the report carries no receipt the server can check";
  EXPECT_EQ(receipt->transactionId, tid);
  // The account reached the store before the purchase: the start sets it first and runs the
  // waiting purchase afterwards.
  EXPECT_EQ(receipt->accountId, "store-dev");
  // Sent again until acknowledged.
  const std::size_t sends = Sent().size();
  Frames(6);
  EXPECT_GT(Sent().size(), sends);
  // Accepting the report only stops the re-sends. The buyer's answer and the end of the store
  // transaction come with the purchase answer further down.
  Ack(0, "box.i");
  EXPECT_TRUE(queue.PurchaseActions().empty());
  EXPECT_EQ(answers, 0) << "nothing is granted before the server's purchase answer";
  EXPECT_EQ(store.PendingTransactions().size(), 1u);

  KVNF::sc_common_shop_purchase_res granted;
  granted.set_uid(1002);
  granted.set_type(1);
  granted.set_count(1);
  // This id leads the manager back to the open store transaction, which is then finished and
  // queued for confirmation.
  granted.set_tid(tid);
  manager.On_sc_common_shop_purchase_res(AGENTTYPE::FIELD, 0, granted);
  EXPECT_EQ(answers, 1);
  EXPECT_FALSE(manager.IsPurchasing());
  EXPECT_TRUE(store.PendingTransactions().empty()) << "the granted transaction stayed open at the store";
  EXPECT_EQ(queue.TransactionProducts(), std::vector<std::string>{tid});
  // Cleared so that the messages found next can only come from the confirmation.
  connector.sent.clear();
  Frames(11);
  ASSERT_FALSE(Sent().empty());
  // Action 2 is the confirmation. Its order id field carries the transaction id, whereas the
  // report, action 0, carried "box.i" there.
  EXPECT_EQ(Sent().back()->action(), 2);
  EXPECT_EQ(Sent().back()->orderid(), tid);
  Ack(2, tid);
  EXPECT_TRUE(queue.TransactionProducts().empty());
}

// A purchase of a listed product tells its buyer the store's facts and goes
// to the attribution service as revenue, by its store id, once however often
// the store reports it; one the store does not list does neither.
TEST_F(MirelIAPManager2Test, AListedPurchaseIsReportedWithItsStoreFactsAndWrittenAsRevenue) {
  iap.SetUserUuid("store-dev");
  std::vector<PurchaseResult> outcomes;
  // Bought from iap directly and not through the manager, so that the store's outcome itself can
  // be looked at.
  ASSERT_TRUE(iap.BuyProduct(box.get(), [&](const PurchaseResult& r) { outcomes.push_back(r); }));
  Frames(3);
  ASSERT_EQ(outcomes.size(), 1u);
  EXPECT_TRUE(outcomes[0].IsSuccess());
  EXPECT_EQ(outcomes[0].Message,
            "Purchase successful => ProductID: 1, localizedPriceString: $4.99, localizedTitle: Box, "
            "localizedDescription: , isoCurrencyCode: USD, localizedPrice: 4.99");
  ASSERT_EQ(platform.revenueWrites.size(), 1u);
  EXPECT_EQ(platform.revenueWrites[0].writeType, PlatformFace::WRITE_TYPE_BUY_PRODUCT);
  EXPECT_EQ(platform.revenueWrites[0].key, "box.i");
  EXPECT_DOUBLE_EQ(platform.revenueWrites[0].price, 4.99);
  EXPECT_EQ(platform.revenueWrites[0].currencyCode, "USD");

  // The store reporting the open transaction again counts no second sale.
  iap.ProcessPurchase(*store.WithID("1"));
  EXPECT_EQ(platform.revenueWrites.size(), 1u);

  // It has no transaction id, and the check for repeats lets such a purchase through, so it is the
  // missing listing alone that keeps it from being written.
  ScriptedStore::Product unknown;
  unknown.id = "9";
  unknown.storeSpecificId = "unknown.i";
  iap.ProcessPurchase(unknown);
  EXPECT_EQ(platform.revenueWrites.size(), 1u);
}

TEST_F(MirelIAPManager2Test, NoPurchaseWithoutTheStoreAccountAndARefusalAtTheStoreEndsThePurchase) {
  int answers = 0;
  // Turned down at once for want of an account. The manager must not be left waiting for an answer
  // that cannot come.
  EXPECT_FALSE(manager.BuyStoreProduct(*box, [&](const KVNF::sc_common_shop_purchase_res&) { ++answers; }));
  EXPECT_FALSE(manager.IsWaitingPurchase());
  iap.SetUserUuid("store-dev");
  store.script.refuse["1"] = ScriptedStore::FailureReason::UserCancelled;
  // Starting succeeds all the same, because the store's refusal arrives only with its later
  // report.
  ASSERT_TRUE(manager.BuyStoreProduct(*box, [&](const KVNF::sc_common_shop_purchase_res&) { ++answers; }));
  Frames(3);
  EXPECT_FALSE(manager.IsPurchasing());
  EXPECT_FALSE(manager.IsWaitingPurchase());
  EXPECT_TRUE(store.PendingTransactions().empty());
  // Another full second, longer than the queue holds a report back, so one queued by mistake would
  // have been sent by now.
  Frames(10);
  EXPECT_TRUE(Sent().empty()) << "an unpaid purchase was reported";
}

TEST_F(MirelIAPManager2Test, TheServersRefusalOfTheReportEndsThePurchaseItsBuyerWaitsOn) {
  iap.SetUserUuid("store-dev");
  ASSERT_TRUE(manager.BuyStoreProduct(*box, [](const KVNF::sc_common_shop_purchase_res&) {}));
  // By now the store has reported the payment, so the order "box.i" is noted as the one the buyer
  // waits on.
  Frames(3);
  ASSERT_TRUE(manager.IsPurchasing());
  // The order id equals the noted one, so the refusal ends this purchase. The money is paid,
  // though, and the store transaction must stay open.
  Ack(0, "box.i", 8);
  EXPECT_FALSE(manager.IsPurchasing()) << "the refused purchase stayed open";
  EXPECT_FALSE(manager.IsWaitingPurchase());
  EXPECT_TRUE(queue.PurchaseActions().empty());
  EXPECT_EQ(store.PendingTransactions().size(), 1u) << "the paid transaction is kept at the store";
}

TEST_F(MirelIAPManager2Test, ALeftoverTransactionIsReportedWithoutAnsweringTheOpenBuyer) {
  iap.SetUserUuid("store-dev");
  ASSERT_TRUE(manager.BuyStoreProduct(*gems, [](const KVNF::sc_common_shop_purchase_res&) {}));
  // Enough to open the gems' purchase but not for the store to report it, which is why the box
  // comes first in the queue below.
  Frames(1);
  // The box's transaction of an earlier run, restored while the gems are bought.
  std::vector<PurchaseResult> outcomes;
  // A copy of the listed product keeps the id "1", so it counts as listed and differs from the
  // open purchase "2".
  ScriptedStore::Product leftover = *store.WithID("1");
  leftover.transactionID = "T9";
  // The receipt names its own transaction, "T9", so it cannot be taken for one of the gems'
  // purchase.
  leftover.receipt = StoreReceipt::Sign({"T9", "box.i", "store-dev"}, StoreReceipt::kDefaultKey);
  iap.ProcessPurchase(leftover);
  EXPECT_TRUE(manager.IsPurchasing()) << "the leftover ended the open purchase";
  Frames(3);
  ASSERT_EQ(queue.PurchaseActions().size(), 2u);
  EXPECT_EQ(queue.PurchaseActions()[0].orderid(), "box.i");
  EXPECT_EQ(queue.PurchaseActions()[1].orderid(), "gem.i");
  // The same receipt reported twice (restore) is queued once.
  iap.ProcessPurchase(leftover);
  EXPECT_EQ(queue.PurchaseActions().size(), 2u);
}

TEST_F(MirelIAPManager2Test, TheQueueWaitsForTheLoginAndARefusalDoesNotBlockTheReportsBehindIt) {
  loggedIn = false;
  Req a, b;
  a.set_orderid("box.i");
  a.set_purchasetoken("ra");
  b.set_orderid("gem.i");
  b.set_purchasetoken("rb");
  queue.AddSendPurchaseProcess(a);
  queue.AddSendPurchaseProcess(b);
  // Two seconds pass without a login. This time must not count towards the wait after it.
  Frames(20);
  EXPECT_TRUE(Sent().empty());
  loggedIn = true;
  Frames(5);
  EXPECT_TRUE(Sent().empty()) << "sent before half a second of login";
  // Together with the five frames before, 0.7 seconds have passed since the login, which is beyond
  // the half second.
  Frames(2);
  // Only the first report is out; the gems' report stays behind it until the box is answered.
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(Sent()[0]->orderid(), "box.i");
  // The refused report leaves the queue like an accepted one, which lets the next move up.
  Ack(0, "box.i", 8);
  connector.sent.clear();
  Frames(7);
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(Sent()[0]->orderid(), "gem.i");
  // An acknowledgement of nothing queued changes nothing.
  Ack(2, "T77");
  Ack(0, "other");
  // The report left is the gems' own, sent but not yet acknowledged.
  EXPECT_EQ(queue.PurchaseActions().size(), 1u);
  queue.AddSendConfirmProcess("T1");
  // The same transaction id a second time must not lead to a second confirmation.
  queue.AddSendConfirmProcess("T1");
  EXPECT_EQ(queue.TransactionProducts().size(), 1u);
}

TEST_F(MirelIAPManager2Test, EachReportAndConfirmationShowsTheBusyIndicatorUntilItsAnswer) {
  Req a;
  a.set_orderid("box.i");
  a.set_purchasetoken("ra");
  queue.AddSendPurchaseProcess(a);
  // Long enough for the first report to go out, and too short for it to be sent again.
  Frames(7);
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_TRUE(ui.networkProgressOpen);
  Ack(0, "box.i");
  // Checked between the two requests, so that the indicator seen open later must belong to the
  // confirmation.
  EXPECT_FALSE(ui.networkProgressOpen);
  queue.AddSendConfirmProcess("T1");
  // The confirmation is given 1.1 seconds. Exactly one must go out in that time, which makes two
  // requests with the report above.
  Frames(11);
  ASSERT_EQ(Sent().size(), 2u);
  EXPECT_EQ(Sent()[1]->action(), ReturnMarketAction::kActionConfirm);
  EXPECT_TRUE(ui.networkProgressOpen);
  Ack(ReturnMarketAction::kActionConfirm, "T1");
  EXPECT_FALSE(ui.networkProgressOpen);
}

TEST_F(MirelIAPManager2Test, PushedConsumedTransactionsAreFinishedAndConfirmedInOrder) {
  iap.SetUserUuid("store-dev");
  ASSERT_TRUE(manager.BuyStoreProduct(*box, [](const KVNF::sc_common_shop_purchase_res&) {}));
  Frames(3);
  ASSERT_EQ(store.PendingTransactions().size(), 1u);
  const std::string tid = store.PendingTransactions()[0];
  // Pushed ids go to the same ConfirmPendingPurchase that a purchase answer leads to.
  PushShopPurchase push([this](const std::string& id) { iap.ConfirmPendingPurchase(id); });
  // A push that names no transaction must not queue a confirmation.
  push.On_sc_common_shop_purchase_push(AGENTTYPE::FIELD, 0, {});
  EXPECT_TRUE(queue.TransactionProducts().empty());
  KVNF::sc_common_shop_purchase_push msg;
  msg.add_consume_tid(tid);
  // The store holds no such transaction, yet the id is queued too, after the first.
  msg.add_consume_tid("T-unknown");
  push.On_sc_common_shop_purchase_push(AGENTTYPE::FIELD, 0, msg);
  // No frame is needed in between: the store is already up, so the confirmation runs inside the
  // push.
  EXPECT_TRUE(store.PendingTransactions().empty());
  EXPECT_EQ(queue.TransactionProducts(), (std::vector<std::string>{tid, "T-unknown"}));
}

TEST(StoreReceiptTest, OnlyAReceiptSignedUnderTheKeyChecks) {
  const std::string receipt = StoreReceipt::Sign({"T1", "box.i", "store-dev"}, "k");
  ASSERT_TRUE(StoreReceipt::Verify(receipt, "k"));
  EXPECT_FALSE(StoreReceipt::Verify(receipt, "other"));
  std::string forged = receipt;
  // Picks a character that differs from the one in place, so the text is changed whatever stood
  // there.
  forged[6] = forged[6] == '0' ? '1' : '0';
  EXPECT_FALSE(StoreReceipt::Verify(forged, "k"));
  // A bare transaction id without a signature is no receipt either.
  EXPECT_FALSE(StoreReceipt::Verify("T1", "k"));
}

TEST(MirelIAPManager2StoreTypes, AReportNamesTheStoreOfThePlatformAndTheBuild) {
  using P = MirelIAPManager2::Platform;
  using S = MirelIAPManager2::TargetStoreType;
  struct Case {
    P platform;
    S store;
    int type;
  };
  // The platform decides before the store type: Google Play on another platform still gives 0.
  const Case cases[] = {{P::IOS, S::AppleAppStore, 1}, {P::Android, S::GooglePlay, 2}, {P::Android, S::OneStore, 4},
                        {P::Desktop, S::None, 0},       {P::Other, S::GooglePlay, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(MirelIAPManager2::MarketLoginType(c.platform, c.store), c.type) << static_cast<int>(c.platform);
  }
}

// The build's store type and the platform choose the route: the device
// store, the server shop of a desktop build (its price from the product
// list's market information), or none at all; a build without a route buys
// nothing, and the second Android store names no price either.
TEST_F(MirelIAPManager2Test, TheBuildsStoreTypeAndPlatformChooseTheRoute) {
  using S = IAP::TargetStoreType;
  using P = IAP::Platform;
  // The server shop's prices come from this list. The box costs 12000000 millionths, which is
  // $12.00; the gems' amount of 0 is no valid price and gives "N/A".
  KVNF::sc_common_shop_product_list_res list;
  list.set_shop_page(1);
  KVNF::Client_Common_Shop_Product& priced = *list.add_products();
  priced.set_uid(1002);
  priced.mutable_market_info()->set_market_currency("USD");
  priced.mutable_market_info()->set_market_amount(12000000);
  KVNF::Client_Common_Shop_Product& free = *list.add_products();
  free.set_uid(1003);
  free.mutable_market_info()->set_market_currency("USD");
  free.mutable_market_info()->set_market_amount(0);
  manager.On_sc_common_shop_product_list_res(AGENTTYPE::FIELD, 0, list);
  struct Case {
    S store;
    P platform;
    bool buys;        // a purchase starts
    bool serverShop;  // ... as a purchase request of the server shop
    std::vector<std::string> prices;  // of the box, then the gems
  };
  const Case cases[] = {
      {S::OneStore, P::Android, false, false, {}},
      {S::None, P::Desktop, true, true, {"$12.00", "N/A"}},
      {S::Steam, P::Desktop, true, true, {"$12.00", "N/A"}},
      {S::None, P::Other, false, false, {"N/A", "N/A"}},
      {S::Steam, P::Android, false, false, {"N/A", "N/A"}},
      {S::GooglePlay, P::Android, true, false, {"$4.99", "\u20a95,500"}},
  };
  // Set while the fixture's App Store route still holds, so this starts the store. It comes up in
  // the first frame below and can name its own prices in the last case.
  iap.SetUserUuid("store-dev");
  for (const Case& c : cases) {
    // Store type times ten plus platform gives a number that tells which case failed.
    SCOPED_TRACE(static_cast<int>(c.store) * 10 + static_cast<int>(c.platform));
    iap.SetRoute(c.store, c.platform);
    connector.sent.clear();
    // The cases share one manager, so a purchase begun by the case before must not count for this
    // one.
    manager.SetPurchasing(false);
    std::vector<std::string> prices;
    iap.GetLocalizedProductInfoByKey(box.get(), [&](const std::string& p) { prices.push_back(p); });
    iap.GetLocalizedProductInfoByKey(gems.get(), [&](const std::string& p) { prices.push_back(p); });
    EXPECT_EQ(manager.BuyStoreProduct(*box, [](const KVNF::sc_common_shop_purchase_res&) {}), c.buys);
    Frames(1);
    EXPECT_EQ(prices, c.prices);
    // Only the server shop sends this request; a device store purchase begins at the store and
    // sends none.
    const auto requests = connector.SentOf<KVNF::cs_common_shop_purchase_req>();
    ASSERT_EQ(requests.size(), c.serverShop ? 1u : 0u);
    if (c.serverShop) {
      EXPECT_EQ(requests[0]->uid(), 1002);
      EXPECT_EQ(requests[0]->count(), 1);
      EXPECT_EQ(requests[0]->purchase_type(), 0);
      EXPECT_EQ(requests[0]->ad_value(), "False");
    }
    EXPECT_EQ(manager.IsPurchasing(), c.buys);
    EXPECT_EQ(manager.IsWaitingPurchase(), c.buys);
    // No server answer follows in this test, so the waiting buyer is removed before the next case.
    manager.SetOnReceivedBuyProduct(nullptr);
  }
}

// A pending purchase is confirmed with the store on iOS only; elsewhere
// nothing is confirmed and nothing is queued for the server.
TEST_F(MirelIAPManager2Test, OnlyAnIOSBuildConfirmsAPendingPurchase) {
  iap.SetRoute(IAP::TargetStoreType::GooglePlay, IAP::Platform::Android);
  iap.ConfirmPendingPurchase("T9");
  Frames(1);
  EXPECT_TRUE(queue.TransactionProducts().empty());
  iap.SetRoute(IAP::TargetStoreType::AppleAppStore, IAP::Platform::IOS);
  // This call also starts the store. The id is queued when the start ends in the next frame,
  // although the store holds no "T9".
  iap.ConfirmPendingPurchase("T9");
  Frames(1);
  EXPECT_EQ(queue.TransactionProducts(), std::vector<std::string>{"T9"});
}

// The store is asked to restore its transactions when the account changes,
// not when the same account is set again.
TEST_F(MirelIAPManager2Test, SettingTheSameStoreAccountAgainAsksForNoRestore) {
  iap.SetUserUuid("store-dev");
  // The store has to be up first, because a restore asked for earlier is dropped.
  Frames(1);
  ASSERT_TRUE(iap.IsInitialized());
  // Capturing begins after the start, whose own restore would otherwise be counted too.
  engine::testing::LogCapture log;
  iap.SetUserUuid("store-dev");
  EXPECT_EQ(log.Count(engine::LogLevel::Info, "Restore of the store's transactions asked for"), 0);
  iap.SetUserUuid("store-other");
  EXPECT_EQ(log.Count(engine::LogLevel::Info, "Restore of the store's transactions asked for"), 1);
  EXPECT_EQ(iap.UserUuid(), "store-other");
}

}  // namespace
