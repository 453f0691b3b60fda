// The cash shop's boxes against the local servers and the store stand-in:
// the store-priced box is bought at the store stand-in and granted by the
// server, once, also when the client stopped with its transaction open, and
// its popup, like the advert box's, lists what the box can hold.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/ClientHost.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichTextLabel.h"
#include "features/cashshop/MirelCashShop.h"
#include "features/cashshop/ui/CashItemAdFreePopupItemPack.h"
#include "features/cashshop/ui/CashItemPackagePopup.h"
#include "features/cashshop/ui/UICashItemAdFreePopup.h"
#include "features/cashshop/ui/UICashShopItemDetailPopup.h"
#include "features/cashshop/ui/UICashShopPageItem.h"
#include "features/cashshop/ui/UICashShopPanel.h"
#include "features/cashshop/ui/UICashShopSlotItem.h"
#include "net/connector/DEZConnector.h"
#include "services/CashShopFace.h"
#include "services/ItemsFace.h"
#include "tests/cashshop/CashShopRoadTest.h"
#include "tests/support/LocalClientState.h"
#include "tests/support/LocalFieldServers.h"

namespace {

constexpr int kStoreBox = 1002;
constexpr int kBox = 6001;

// The store-priced box, sold by the store stand-in at $4.99: its sample
// script (the one scripts/run uses) lies in the client's data folder, where the stand-in also keeps its
// pending transactions across runs of the client.
class CashShopStoreRoadTest : public CashShopRoadTest {
 protected:
  void SetUp() override {
    LocalClientState::Reset();
    std::string error;
    ASSERT_TRUE(servers_.Start(&error)) << error;
    ASSERT_NO_FATAL_FAILURE(StartClient());
  }
  AppOptions Options() const {
    return servers_.ClientOptions(R"("options": "on")", std::getenv("MAINROAD_LOG") ? engine::LogLevel::Info
                                                                                      : engine::LogLevel::Warning);
  }
  void StartClient() {
    const AppOptions options = Options();
    std::filesystem::create_directories(options.dataDir);
    std::filesystem::copy_file(STORE_SCRIPT, std::filesystem::path(options.dataDir) / MirelCashShop::kStoreScriptFile,
                               std::filesystem::copy_options::overwrite_existing);
    host_ = std::make_unique<ClientHost>(options);
    std::string error;
    ASSERT_TRUE(host_->Start(error)) << error;
  }
  void StopClient() {
    host_->Shutdown();
    host_.reset();
    DEZConnector::Destroy();
    LocalClientState::Reset();
  }
  static ReturnMarketAction& MarketActions() {
    return dynamic_cast<MirelCashShop&>(CashShopFace::Get()).MarketActions();
  }
  static sdk::store::ScriptedStore& Store() { return dynamic_cast<MirelCashShop&>(CashShopFace::Get()).Store(); }
  static std::string PriceOf(int uid) {
    UICashShopPageItem* slot = SlotOf(uid);
    return slot && slot->priceLabel ? slot->priceLabel->text() : std::string();
  }
  // The first tutorial starts on the first run only.
  void EnterPlay(bool firstRun = true) {
    const char* missed = road_.EnterPlay(servers_);
    ASSERT_EQ(missed, nullptr) << missed;
    if (!firstRun) return;
    const char* letGo = road_.LetTheFirstTutorialAndTheEventPageGo();
    ASSERT_EQ(letGo, nullptr) << letGo;
  }
  // Opens the shop on its first page and buys the box from its popup.
  void BuyTheBox() {
    CashShopFace::Get().OpenCashShopPanel();
    ASSERT_TRUE(Pump([] { return PriceOf(kStoreBox) == "$4.99"; }, 600))
        << "the box shows no store price: " << PriceOf(kStoreBox);
    SlotOf(kStoreBox)->purchaseButton->onClick.Invoke();
    CashItemPackagePopup* popup = CashItemPackagePopup::GetDefault();
    ASSERT_TRUE(popup && popup->IsShow()) << "the box's popup never opened";
    EXPECT_EQ(popup->needCostAmount->text(), "$4.99");
    popup->OnClickBuy();
  }
};

// The box's popup shows the box as its reward, with a detail button that
// lists what the box can hold as the server tells it.
TEST_F(CashShopStoreRoadTest, TheBoxsPopupListsWhatTheBoxCanHold) {
  ASSERT_NO_FATAL_FAILURE(EnterPlay());
  CashShopFace::Get().OpenCashShopPanel();
  ASSERT_TRUE(Pump([] { return SlotOf(kStoreBox) != nullptr; }, 600)) << "the box is not on sale";
  SlotOf(kStoreBox)->purchaseButton->onClick.Invoke();
  CashItemPackagePopup* popup = CashItemPackagePopup::GetDefault();
  ASSERT_TRUE(popup && popup->IsShow()) << "the box's popup never opened";
  ASSERT_TRUE(popup->RewardItemList());
  UICashShopSlotItem* reward = popup->RewardItemList()->Get(0);
  ASSERT_TRUE(reward && reward->sceneObject()->activeSelf());
  ASSERT_TRUE(reward->detailButton->sceneObject()->activeSelf()) << "a box without its detail button";
  reward->detailButton->onClick.Invoke();
  UICashShopItemDetailPopup* detail = UICashShopItemDetailPopup::GetDefault();
  ASSERT_TRUE(detail && detail->sceneObject()->activeSelf()) << "the detail popup never opened";
  ASSERT_TRUE(Pump([&] { return !detail->Contents().empty(); }, 600)) << "the box's contents never came";
  EXPECT_EQ(detail->Contents().front().Key(), kCashShopRoadTestPotion);
  EXPECT_EQ(detail->subTitleLabel->text(), "One of these, 1 at a time:");
  EXPECT_EQ(servers_.FieldCount("cs_management_item_info_req"), 1u);
}

// The second page's advert box opens the ad-free popup, whose reward slot
// of the box opens what the box can hold.
TEST_F(CashShopRoadTest, TheAdvertBoxsPopupOpensWhatTheBoxCanHold) {
  constexpr int kAdvertBox = 1007;
  ASSERT_NO_FATAL_FAILURE(EnterPlayWithGold());
  CashShopFace::Get().OpenCashShopPanel();
  ASSERT_TRUE(Pump([] { return ShownGrid() != nullptr; }, 600)) << "the shop never showed its first page";
  CashShopFace::Get().ShowCashShopPage(2);
  ASSERT_TRUE(Pump([] { return UICashShopPanel::GetDefault()->CurrentPage() == 2 && SlotOf(kAdvertBox); }, 600))
      << "the second page never showed the advert box";
  SlotOf(kAdvertBox)->purchaseButton->onClick.Invoke();
  UICashItemAdFreePopup* popup = UICashItemAdFreePopup::GetDefault();
  ASSERT_TRUE(popup && popup->sceneObject()->activeInHierarchy()) << "the ad-free popup never opened";
  CashItemAdFreePopupItemPack* pack = popup->_uiviewItempack.Get();
  ASSERT_TRUE(Pump([&] { return pack->List() && pack->List()->GetItemTotalCount() == 1 && pack->List()->Get(0); },
                   300))
      << "the box's reward slot never showed";
  UICashShopSlotItem* box = pack->List()->Get(0);
  ASSERT_TRUE(box->detailButton->sceneObject()->activeSelf()) << "a box without its detail button";
  box->detailButton->onClick.Invoke();
  UICashShopItemDetailPopup* detail = UICashShopItemDetailPopup::GetDefault();
  ASSERT_TRUE(detail && detail->sceneObject()->activeSelf()) << "the detail popup never opened";
  ASSERT_TRUE(Pump([&] { return !detail->Contents().empty(); }, 600)) << "the box's contents never came";
  EXPECT_EQ(detail->Contents().front().Key(), kCashShopRoadTestPotion);
}

TEST_F(CashShopStoreRoadTest, TheStorePricedBoxIsBoughtAtTheStoreGrantedByTheServerAndFinishedWithTheStore) {
  ASSERT_NO_FATAL_FAILURE(EnterPlay());
  ItemsFace& items = ItemsFace::Get();
  const std::int64_t boxes = items.GetHaveInvenItemCount(kBox);
  ASSERT_NO_FATAL_FAILURE(BuyTheBox());
  ASSERT_TRUE(Pump([] { return !Store().PendingTransactions().empty(); }, 600)) << "the store sold nothing";
  EXPECT_EQ(items.GetHaveInvenItemCount(kBox), boxes) << "granted on the client's word";
  ASSERT_TRUE(Pump([&] { return items.GetHaveInvenItemCount(kBox) == boxes + 1; }, 900)) << "the box never came";
  ASSERT_TRUE(Pump([] { return Store().PendingTransactions().empty(); }, 600))
      << "the granted transaction stayed open at the store";
  // The finished transaction is confirmed to the server.
  ASSERT_TRUE(Pump([] { return MarketActions().TransactionProducts().empty(); }, 600));
  EXPECT_GE(servers_.FieldCount("cs_market_action_req"), 2u);
  EXPECT_EQ(servers_.FieldCount("cs_common_shop_purchase_req"), 0u);
}

TEST_F(CashShopStoreRoadTest, ATransactionLeftPendingWhenTheClientStopsIsGrantedOnceOnTheNextStart) {
  ASSERT_NO_FATAL_FAILURE(EnterPlay());
  const std::int64_t boxes = ItemsFace::Get().GetHaveInvenItemCount(kBox);
  ASSERT_NO_FATAL_FAILURE(BuyTheBox());
  // Paid at the store; the client stops before the server has answered.
  ASSERT_TRUE(Pump([] { return !Store().PendingTransactions().empty(); }, 600)) << "the store sold nothing";
  ASSERT_NO_FATAL_FAILURE(StopClient());

  ASSERT_NO_FATAL_FAILURE(StartClient());
  ASSERT_NO_FATAL_FAILURE(EnterPlay(false));
  ItemsFace& items = ItemsFace::Get();
  ASSERT_TRUE(Pump([&] { return items.GetHaveInvenItemCount(kBox) == boxes + 1; }, 900))
      << "the paid box never came on the next start";
  ASSERT_TRUE(Pump([] { return Store().PendingTransactions().empty() && MarketActions().PurchaseActions().empty(); },
                   900))
      << "the transaction stayed open at the store";
  // The store reports the transaction again: the server grants it no more.
  Store().RestoreTransactions();
  Pump([] { return false; }, 120);
  EXPECT_EQ(items.GetHaveInvenItemCount(kBox), boxes + 1) << "the box was granted twice";
}

}  // namespace
