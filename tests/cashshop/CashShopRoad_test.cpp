// The assembled client against the local servers, on the manual clock over
// loopback: the cash shop opens on its first tab and first active page, with
// one slot per product, the potion pack's slot opens its package popup, and buying it
// with gold puts the potions in the bag once the server has answered; the
// gold is taken by the server, and the pack's account limit counts down;
// the second page's daily gift is taken free through the daily-free popup,
// and the third page's attendance is bought in the purchase popup, its
// purchase confirmed, and its first day collected;
// the store-priced box is bought at the store stand-in and granted by the
// server, once, also when the client stopped with its transaction open, and
// its popup lists what the box can hold;
// the season pass shows its level, raised by a season mission and by a
// level bought for gold; its pass is bought for gold in the pass popup, and
// its missions popup lists the season's daily mission; a limited package
// the server opens shows by itself once after entering the game.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichTextLabel.h"
#include "features/cashshop/MirelCashShop.h"
#include "features/cashshop/model/MirelCashShopManager.h"
#include "features/cashshop/seasonpass/UICashShopSeasonPassPanel.h"
#include "features/cashshop/seasonpass/UISeasonPassLevelPurchasePopup.h"
#include "features/cashshop/seasonpass/UISeasonPassMissionItem.h"
#include "features/cashshop/seasonpass/UISeasonPassMissionPopup.h"
#include "features/cashshop/seasonpass/UISeasonPassPurchaseItem.h"
#include "features/cashshop/seasonpass/UISeasonPassPurchasePopup.h"
#include "features/cashshop/ui/CashItemAdFreePopupItemPack.h"
#include "features/cashshop/ui/CashItemDailyFreePopup.h"
#include "features/cashshop/ui/CashItemPackagePopup.h"
#include "features/cashshop/ui/UICashItemAdFreePopup.h"
#include "features/cashshop/ui/UICashShopItemDetailPopup.h"
#include "features/cashshop/ui/UICashShopSlotItem.h"
#include "features/cashshop/ui/UICashShopItem.h"
#include "features/cashshop/ui/UICashShopPageAttendance.h"
#include "features/cashshop/ui/UICashShopPageBannerPack.h"
#include "features/cashshop/ui/UICashShopPageContents.h"
#include "features/cashshop/ui/UICashShopPageGridPack.h"
#include "features/cashshop/ui/UICashShopPageItem.h"
#include "features/cashshop/ui/UICashShopPageMissionItem.h"
#include "features/cashshop/ui/UICashShopPageMissionPack.h"
#include "features/cashshop/ui/UICashShopPanel.h"
#include "features/cashshop/ui/UILimitedPackage.h"
#include "features/cashshop/ui/UILimitedPackageList.h"
#include "features/cashshop/ui/UILimitedPackageListItem.h"
#include "core/MirelHelper.h"
#include "ui/hud/menu/NoticeInfo.h"
#include "ui/hud/menu/NoticeMain.h"
#include "ui/hud/notice/MirelNoticeManager.h"
#include "features/cashshop/ui/UICashShopPurchaseItem.h"
#include "features/cashshop/ui/UICashShopPurchasePopup.h"
#include "features/cashshop/ui/UICashShopPanel_Control.h"
#include "features/cashshop/ui/UILeftIndexItem.h"
#include "features/cashshop/ui/UILeftIndexList.h"
#include "ui/widgets/tabs/UIScrollViewTab.h"
#include "ui/widgets/topbar/UITopBar.h"
#include "engine/ui/Image.h"
#include "features/quests/MirelQuests.h"
#include "services/CashShopFace.h"
#include "services/QuestsFace.h"
#include "services/ItemsFace.h"
#include "net/connector/DEZConnector.h"
#include "tests/support/LocalClientState.h"
#include "tests/support/LocalFieldServers.h"
#include "tools/devfield/DevFieldScenario.h"
#include "tests/support/LocalRoadTest.h"
#include "ui/framework/PopupDataContext.h"
#include "ui/framework/UIPopupManager.h"
#include "ui/framework/UIPopupView.h"
#include "ui/widgets/rewards/UICommonRewardPanel.h"

namespace {

constexpr int kPotionPack = 1001;
constexpr int kCashShopRoadTestPotion = 5001;
constexpr int kGold = 101;
constexpr int kDailyGift = 1004;
constexpr int kCashShopRoadTestFang = 1001;
constexpr int kAttendance = 1005;

class CashShopRoadTest : public LocalRoadTest {
 protected:
  // In play with the field free to touch and the starting gold in the bag.
  void EnterPlayWithGold() {
    const char* missed = road_.EnterPlay(servers_);
    ASSERT_EQ(missed, nullptr) << missed;
    const char* letGo = road_.LetTheFirstTutorialAndTheEventPageGo();
    ASSERT_EQ(letGo, nullptr) << letGo;
    ASSERT_TRUE(Pump([] { return ItemsFace::Get().GetHaveInvenItemCount(kGold) == 500; })) << "no gold";
  }
  // The wolf quest accepted, its wolves struck down and the quest handed in.
  void HandInTheWolfQuest();
  // In play, with the season pass screen open on its season.
  void OpenTheSeasonPass() {
    ASSERT_NO_FATAL_FAILURE(EnterPlayWithGold());
    CashShopFace::Get().ShowSeasonPassPanel(-1);
    ASSERT_TRUE(Pump([] {
      UICashShopSeasonPassPanel* panel = UICashShopSeasonPassPanel::Get();
      return panel && panel->IsDataReady();
    }, 600)) << "the season pass never showed";
  }
  static UICashShopPageGridPack* ShownGrid() {
    UICashShopPanel* panel = UICashShopPanel::GetDefault();
    if (!panel || !panel->IsShow() || !panel->pageContents) return nullptr;
    auto* grid = dynamic_cast<UICashShopPageGridPack*>(panel->pageContents->CurContents());
    return grid && grid->List() && grid->List()->GetItemTotalCount() > 0 ? grid : nullptr;
  }
  static UICashShopPageItem* SlotOf(int uid) {
    UICashShopPageGridPack* grid = ShownGrid();
    if (!grid) return nullptr;
    for (int i = 0; i < grid->List()->GetItemTotalCount(); ++i) {
      UICashShopPageItem* slot = grid->List()->Get(i);
      if (slot && slot->Uid() == uid) return slot;
    }
    return nullptr;
  }
};

TEST_F(CashShopRoadTest, TheShopSellsThePotionPackForGoldAndThePotionsReachTheBag) {
  ASSERT_NO_FATAL_FAILURE(EnterPlayWithGold());
  ItemsFace& items = ItemsFace::Get();
  const std::int64_t potions = items.GetHaveInvenItemCount(kCashShopRoadTestPotion);

  CashShopFace::Get().OpenCashShopPanel();
  ASSERT_TRUE(Pump([] { return ShownGrid() != nullptr; }, 600)) << "the shop never showed its first page";
  EXPECT_EQ(UICashShopPanel::GetDefault()->CurrentPage(), 1);
  // It opens on its first tab, whose left list holds the tab's active pages.
  UICashShopPanel* shop = UICashShopPanel::GetDefault();
  ASSERT_TRUE(Pump([&] { return shop->tabStrip->SelectedIndex() == 0; }, 600)) << "no tab was selected";
  EXPECT_EQ(shop->CurrentCategoryIndex(), 0);
  ASSERT_TRUE(Pump([&] { return shop->control->_uiLeftIndexList->Count() == 4; }, 600)) << "the page list is short";
  EXPECT_TRUE(shop->control->_uiLeftIndexList->Cell(0)->IsSelected());
  EXPECT_EQ(shop->control->_uiLeftIndexList->Cell(0)->Label(), "Packs");
  EXPECT_EQ(ShownGrid()->List()->GetItemTotalCount(), 2);
  UICashShopPageItem* slot = SlotOf(kPotionPack);
  ASSERT_TRUE(slot);
  ASSERT_TRUE(slot->purchaseButton->interactable());
  // The pack is tagged hot: its tag shows the sample bundle's sprite.
  EXPECT_TRUE(Pump([&] { return slot->tagGroup->activeSelf() && slot->tagImage->sprite(); }, 300))
      << "the hot tag never showed";

  slot->purchaseButton->onClick.Invoke();
  CashItemPackagePopup* popup = CashItemPackagePopup::GetDefault();
  ASSERT_TRUE(popup && popup->IsShow()) << "the pack's popup never opened";
  EXPECT_EQ(popup->MaxQuantity(), 2) << "two packs per account";
  ASSERT_TRUE(popup->buyButton->interactable());
  popup->OnClickBuy();
  // Nothing is granted on the client's word: the bag changes with the answer.
  EXPECT_EQ(items.GetHaveInvenItemCount(kCashShopRoadTestPotion), potions);
  ASSERT_TRUE(Pump([&] { return items.GetHaveInvenItemCount(kCashShopRoadTestPotion) == potions + 2; }, 600))
      << "the potions never reached the bag";
  ASSERT_TRUE(Pump([&] { return items.GetHaveInvenItemCount(kGold) == 400; }, 600));
  EXPECT_EQ(servers_.field().Count("cs_common_shop_purchase_req"), 1u);

  ASSERT_TRUE(Pump([] { return UICommonRewardPanel::IsOpened(); }, 600)) << "no reward panel";
  UICommonRewardPanel::Get()->OnClickOkButton();
  ASSERT_TRUE(Pump([] { return !CashItemPackagePopup::GetDefault(); }, 600)) << "the popup stayed open";
  // The page is asked for again and shows one pack left.
  ASSERT_TRUE(Pump(
      [] {
        UICashShopPageItem* s = SlotOf(kPotionPack);
        return s && s->CurItem().status_count == 1;
      },
      600));

  // The daily gift on the second page is taken free, once.
  const std::int64_t fangs = items.GetHaveInvenItemCount(kCashShopRoadTestFang);
  CashShopFace::Get().ShowCashShopPage(2);
  ASSERT_TRUE(Pump([] { return UICashShopPanel::GetDefault()->CurrentPage() == 2 && SlotOf(kDailyGift); }, 600))
      << "the second page never showed the gift";
  SlotOf(kDailyGift)->purchaseButton->onClick.Invoke();
  CashItemDailyFreePopup* daily = CashItemDailyFreePopup::GetDefault();
  ASSERT_TRUE(daily) << "the daily-free popup never opened";
  ASSERT_EQ(daily->Offers().size(), 1u);
  daily->OnClickDailyFreeItem(0);
  ASSERT_TRUE(Pump([&] { return items.GetHaveInvenItemCount(kCashShopRoadTestFang) == fangs + 1; }, 600)) << "no fang came";
  ASSERT_TRUE(Pump([] { return UICommonRewardPanel::IsOpened(); }, 600));
  UICommonRewardPanel::Get()->OnClickOkButton();
  // The popup tells where the goods went; its confirm closes the offers.
  const auto told = [] {
    UIPopupView* view = UIPopupManager::View(0);
    return view && view->Request() && view->Request()->mainContents == "The goods are in your bag.";
  };
  ASSERT_TRUE(Pump(told, 600)) << "no message of the goods";
  UIPopupManager::View(0)->Request()->onPositiveAction();
  EXPECT_FALSE(CashItemDailyFreePopup::GetDefault());
  ASSERT_TRUE(Pump(
      [] {
        UICashShopPageItem* s = SlotOf(kDailyGift);
        return s && !s->CurItem().IsBuyAvailableItem();
      },
      600))
      << "the gift still shows as free to take";

  // The attendance on the third page is bought for gold; its first day is
  // then collected.
  CashShopFace::Get().ShowCashShopPage(3);
  const auto attendance = [] {
    UICashShopPageAttendance* page = UICashShopPageAttendance::Get();
    return page && page->CurProductData() ? page : nullptr;
  };
  ASSERT_TRUE(Pump([&] { return attendance() && attendance()->purchaseButton->sceneObject()->activeSelf(); }, 600))
      << "the attendance page never offered its purchase";
  attendance()->OnClickBuyAttendance();
  // The purchase popup offers the page's product; its row buys it.
  const auto row = [] {
    UICashShopPurchasePopup* buy = UICashShopPurchasePopup::Get();
    return buy ? buy->RowOf(kAttendance) : nullptr;
  };
  ASSERT_TRUE(Pump([&] { return row() && row()->purchaseButton->interactable(); }, 600))
      << "the purchase popup never offered the attendance";
  row()->purchaseButton->onClick.Invoke();
  ASSERT_TRUE(Pump([&] { return items.GetHaveInvenItemCount(kGold) == 350; }, 600)) << "the attendance cost nothing";
  // The server's answer is confirmed; closing the confirmation closes the popup.
  const auto confirmed = [] {
    UIPopupView* view = UIPopupManager::View(0);
    return view && view->Request() && view->Request()->mainContents == "Purchased." ? view : nullptr;
  };
  ASSERT_TRUE(Pump([&] { return confirmed() != nullptr; }, 600)) << "the purchase was never confirmed";
  confirmed()->Request()->onPositiveAction();
  ASSERT_TRUE(Pump([] { return !UICashShopPurchasePopup::IsOpened(); }, 600)) << "the purchase popup stayed open";
  ASSERT_TRUE(Pump([&] { return attendance() && attendance()->receiveAllButton->sceneObject()->activeSelf(); }, 600))
      << "the bought attendance never offered its days";
  ASSERT_TRUE(attendance()->receiveAllButton->interactable());
  const std::int64_t potionsBefore = items.GetHaveInvenItemCount(kCashShopRoadTestPotion);
  attendance()->OnClickReceiveAll();
  ASSERT_TRUE(Pump([&] { return items.GetHaveInvenItemCount(kCashShopRoadTestPotion) == potionsBefore + 1; }, 600))
      << "the first day's potion never came";
  ASSERT_TRUE(Pump([&] { return attendance() && !attendance()->receiveAllButton->interactable(); }, 600))
      << "the collected day still shows as collectable";
}

}  // namespace

namespace {

constexpr int kWeekendBundle = 1006;

// The weekend bundle of the limited packages, two per account: the notice
// of the open package stands in for the server's (the main road opens none
// at game entry; the test below has the server open it), the rest is the
// server's. Its row shows the limit's
// line from the server and buys down to sold out.
TEST_F(CashShopRoadTest, ALimitedPackageShowsItsLimitAndBuysDownToSoldOut) {
  ASSERT_NO_FATAL_FAILURE(EnterPlayWithGold());
  ItemsFace& items = ItemsFace::Get();
  auto notice = std::make_shared<Data::Notice::NoticeInfo>(Data::Notice::NoticeGroupType::None, "timeshop_notice", 1,
                                                           std::vector<int>{kWeekendBundle},
                                                           std::vector<std::string>{"weekend"}, 0);
  notice->endTime = std::vector<float>{MirelHelper::RealtimeSinceStartup() + 3600.0f};
  MirelNoticeManager::getDefault()->SetNotice(notice);

  using UI::Purchaser::LimitedPackage::UILimitedPackage;
  using UI::Purchaser::LimitedPackage::UILimitedPackageListItem;
  CashShopFace::Get().OpenLimitedPackage(kWeekendBundle);
  const auto row = []() -> UILimitedPackageListItem* {
    UILimitedPackage* view = UILimitedPackage::Get();
    return view && view->List() ? view->List()->RowOf(kWeekendBundle) : nullptr;
  };
  const auto limit = [&] { return row() ? row()->limitLabel->text() : std::string(); };
  ASSERT_TRUE(Pump([&] { return limit() == "2 of 2 left"; }, 600)) << "the limit shows: " << limit();
  EXPECT_EQ(UILimitedPackage::Get()->titleLabel->text(), "Weekend deal");
  for (const char* left : {"1 of 2 left", "0 of 2 left"}) {
    ASSERT_TRUE(row()->_buttonBuy->interactable());
    row()->OnClickBuy();
    ASSERT_TRUE(Pump([] { return UICommonRewardPanel::IsOpened(); }, 600)) << "no reward panel";
    UICommonRewardPanel::Get()->OnClickOkButton();
    ASSERT_TRUE(Pump([&] { return limit() == left; }, 600)) << "the limit shows: " << limit();
  }
  EXPECT_FALSE(row()->_buttonBuy->interactable()) << "sold out";
  EXPECT_EQ(items.GetHaveInvenItemCount(kGold), 480);
  EXPECT_EQ(servers_.field().Count("cs_common_shop_purchase_req"), 2u);
}

// The server opens the weekend bundle for an hour (under a sub id of its
// own: the character's shown packages are kept by sub id): after the first
// tutorial and the day's event page, the limited packages open by
// themselves on it, once; closed, they do not come back.
class LimitedPackageEntryRoadTest : public CashShopRoadTest {
 protected:
  void SetUp() override {
    CashShopRoadTest::SetUp();
    std::string error;
    std::optional<devfield::DevFieldScenario> scenario = LocalFieldServers::MainRoadScenario(&error);
    ASSERT_TRUE(scenario) << error;
    scenario->cashShop["limitedPackages"] =
        nlohmann::json::parse(R"([{"uid": 1006, "sub": "entry", "seconds": 3600}])");
    servers_.field().SetScenario(*scenario);
  }
};

TEST_F(LimitedPackageEntryRoadTest, TheOpenLimitedPackageShowsOnceByItselfAfterEnteringTheGame) {
  using UI::Purchaser::LimitedPackage::UILimitedPackage;
  ASSERT_NO_FATAL_FAILURE(EnterPlayWithGold());
  const auto shown = [] {
    UILimitedPackage* view = UILimitedPackage::Get();
    return view && !view->IsClosed() && view->sceneObject()->activeInHierarchy();
  };
  ASSERT_TRUE(Pump(shown)) << "the limited packages never opened";
  UILimitedPackage* view = UILimitedPackage::Get();
  ASSERT_TRUE(Pump([&] { return view->List() && view->List()->RowOf(kWeekendBundle); }, 600))
      << "no row of the weekend bundle";
  EXPECT_EQ(view->titleLabel->text(), "Weekend deal");
  view->OnClickClose();
  ASSERT_TRUE(Pump([&] { return !shown(); }, 600)) << "the limited packages did not close";
  EXPECT_FALSE(Pump(shown, 900)) << "the limited packages opened a second time";
  EXPECT_TRUE(Data::Notice::Main::GetTimeLimitedPackageFirstOpened(kWeekendBundle, "entry"));
}

}  // namespace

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
  UICashShopSlotItem* reward = popup->rewardSlots.front().Get();
  ASSERT_TRUE(reward && reward->sceneObject()->activeSelf());
  ASSERT_TRUE(reward->detailButton->sceneObject()->activeSelf()) << "a box without its detail button";
  reward->detailButton->onClick.Invoke();
  UICashShopItemDetailPopup* detail = UICashShopItemDetailPopup::GetDefault();
  ASSERT_TRUE(detail && detail->sceneObject()->activeSelf()) << "the detail popup never opened";
  ASSERT_TRUE(Pump([&] { return !detail->Contents().empty(); }, 600)) << "the box's contents never came";
  EXPECT_EQ(detail->Contents().front().Key(), kCashShopRoadTestPotion);
  EXPECT_EQ(detail->subTitleLabel->text(), "One of these, 1 at a time:");
  EXPECT_EQ(servers_.field().Count("cs_management_item_info_req"), 1u);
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
  EXPECT_GE(servers_.field().Count("cs_market_action_req"), 2u);
  EXPECT_EQ(servers_.field().Count("cs_common_shop_purchase_req"), 0u);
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

namespace {

constexpr int kMissionPack = 1701;
constexpr long long kWolf = 3001;
constexpr const char* kWolfQuest = "main_100_1_1";
constexpr const char* kSettleQuest = "settle_100_1";

void CashShopRoadTest::HandInTheWolfQuest() {
  auto* quests = dynamic_cast<MirelQuests*>(&QuestsFace::Get());
  ASSERT_NE(quests, nullptr);
  QuestManager& manager = quests->Manager();
  manager.SendQuestAction(TYPE_QUEST_ACTION::TYPE_QUEST_ACTION_ACCEPT, kWolfQuest, 77, nullptr);
  ASSERT_TRUE(Pump([&] { return manager.CheckQuestState(kWolfQuest, QuestStat::ACCEPTED); }, 600));
  const char* struck = road_.StrikeDown(servers_, kWolf, 2);
  ASSERT_EQ(struck, nullptr) << struck;
  ASSERT_TRUE(Pump([&] { return manager.CheckQuestState(kWolfQuest, QuestStat::COMPLETABLE); }, 3000));
  manager.SendQuestAction(TYPE_QUEST_ACTION::TYPE_QUEST_ACTION_COMPLETE, kWolfQuest, 78, nullptr);
  ASSERT_TRUE(Pump([&] { return manager.IsCompletedQuestList(kWolfQuest); }, 600)) << "the quest was not handed in";
}

// The growth tab's mission pack: the wolf quest is handed in first; the
// page then lists the pack's missions with the server's progress, the
// pack is bought for gold, and the wolf mission's reward is claimed once.
TEST_F(CashShopRoadTest, TheMissionPackListsItsMissionsAndACompletedMissionsRewardIsClaimedOnce) {
  ASSERT_NO_FATAL_FAILURE(EnterPlayWithGold());
  ASSERT_NO_FATAL_FAILURE(HandInTheWolfQuest());

  CashShopFace::Get().ShowCashShopPage(7);
  using Page = UICashShopPageMissionPack;
  const auto rows = [] {
    Page* page = Page::Get();
    return page ? page->CurQuestData() : std::vector<Page::QuestData>();
  };
  ASSERT_TRUE(Pump([&] { return rows().size() == 2; }, 900)) << "the missions never showed";
  Page* page = Page::Get();
  EXPECT_EQ(UICashShopPanel::GetDefault()->CurrentPage(), 7);
  ASSERT_TRUE(Pump([&] { return page->productTab->TabCount() == 2; }, 600)) << "one tab per pack";
  EXPECT_EQ(page->CurProductData()->UID, kMissionPack);
  // Not bought yet: both missions locked, the handed-in one shown done.
  EXPECT_EQ(rows()[0].quest_id, kWolfQuest);
  EXPECT_TRUE(rows()[0].IsCompleted());
  EXPECT_EQ(rows()[0].curCount, 1);
  EXPECT_EQ(rows()[0].maxCount, 1);
  EXPECT_EQ(rows()[0].rewardStatus, Page::None);
  EXPECT_EQ(rows()[1].quest_id, kSettleQuest);
  EXPECT_FALSE(rows()[1].IsCompleted());
  EXPECT_EQ(rows()[1].rewardStatus, Page::None);
  EXPECT_EQ(page->CurTotalRewardList().size(), 2u);

  // Bought for gold in the purchase popup.
  page->OnClickBuyMissionPackage(kMissionPack);
  const auto row = [] {
    UICashShopPurchasePopup* buy = UICashShopPurchasePopup::Get();
    return buy ? buy->RowOf(kMissionPack) : nullptr;
  };
  ASSERT_TRUE(Pump([&] { return row() && row()->purchaseButton->interactable(); }, 600))
      << "the purchase popup never offered the pack";
  ItemsFace& items = ItemsFace::Get();
  const std::int64_t gold = items.GetHaveInvenItemCount(kGold);
  row()->purchaseButton->onClick.Invoke();
  ASSERT_TRUE(Pump([&] { return items.GetHaveInvenItemCount(kGold) == gold - 30; }, 600)) << "the pack cost nothing";
  const auto confirmation = [] {
    UIPopupView* view = UIPopupManager::View(0);
    return view && view->Request() && view->Request()->onPositiveAction ? view : nullptr;
  };
  ASSERT_TRUE(Pump([&] { return confirmation() != nullptr; }, 600)) << "the purchase was never confirmed";
  confirmation()->Request()->onPositiveAction();
  ASSERT_TRUE(Pump([] { return !UICashShopPurchasePopup::IsOpened(); }, 600)) << "the purchase popup stayed open";

  // The wolf mission can now be claimed; the settlement's cannot.
  const auto wolfRow = [&]() -> UICashShopPageMissionItem* {
    Page* p = Page::Get();
    if (!p || !p->QuestList()) return nullptr;
    for (int i = 0; i < p->QuestList()->GetItemTotalCount(); ++i) {
      UICashShopPageMissionItem* cell = p->QuestList()->Get(i);
      if (cell && cell->CurQuestInfo().quest_id == kWolfQuest) return cell;
    }
    return nullptr;
  };
  ASSERT_TRUE(Pump([&] { return wolfRow() && wolfRow()->claimButton->interactable(); }, 900))
      << "the completed mission never offered its reward";
  EXPECT_EQ(Page::Get()->CurQuestData()[0].quest_id, kWolfQuest) << "the claimable mission leads";
  EXPECT_EQ(Page::Get()->CurQuestData()[1].rewardStatus, Page::None);
  const std::int64_t potions = items.GetHaveInvenItemCount(kCashShopRoadTestPotion);
  wolfRow()->claimButton->onClick.Invoke();
  ASSERT_TRUE(Pump([&] { return items.GetHaveInvenItemCount(kCashShopRoadTestPotion) == potions + 3; }, 600))
      << "the mission's potions never came";
  ASSERT_TRUE(Pump([&] { return wolfRow() && wolfRow()->CurQuestInfo().rewardStatus == Page::Completed; }, 900))
      << "the claimed mission still shows as claimable";
  EXPECT_FALSE(wolfRow()->claimButton->interactable());
  EXPECT_EQ(Page::Get()->CurQuestData().back().quest_id, kWolfQuest) << "a claimed mission goes last";

  // A second claim of the same mission is refused by the server.
  const std::size_t claims = servers_.field().Count("cs_common_shop_receive_extra_reward_req");
  Page::Get()->OnClickRewardItem(kMissionPack, 1);
  ASSERT_TRUE(Pump([&] { return servers_.field().Count("cs_common_shop_receive_extra_reward_req") == claims + 1; },
                   600));
  Pump([] { return false; }, 60);
  EXPECT_EQ(items.GetHaveInvenItemCount(kCashShopRoadTestPotion), potions + 3) << "the reward was given twice";
}

}  // namespace

namespace {

// The HUD menu's season pass opens the season's screen at level 1; the
// wolf quest's season mission raises it to level 2, and a level bought in
// the level popup for gold makes it level 3, each as the server answers.
TEST_F(CashShopRoadTest, TheSeasonPassShowsItsLevelAMissionRaisesItAndABoughtLevelRaisesItAgain) {
  ASSERT_NO_FATAL_FAILURE(EnterPlayWithGold());
  CashShopFace::Get().ShowSeasonPassPanel(-1);
  const auto level = [] {
    UICashShopSeasonPassPanel* panel = UICashShopSeasonPassPanel::Get();
    return panel && panel->IsDataReady() ? panel->levelLabel->text() : std::string();
  };
  ASSERT_TRUE(Pump([&] { return level() == "1"; }, 600)) << "the season pass never showed its level";
  UICashShopSeasonPassPanel* panel = UICashShopSeasonPassPanel::Get();
  EXPECT_EQ(panel->CurrentPage(), 90);
  EXPECT_EQ(panel->titleLabel->text(), "Season of the Wolf");
  EXPECT_EQ(panel->Cells().size(), 5u);

  // The screen takes the HUD away under its top bar: the wolves are fought
  // with it closed, and it opens again on the raised level.
  panel->Hide();
  ASSERT_TRUE(Pump([] { return !UICashShopSeasonPassPanel::IsOpened(); }, 600)) << "the season pass did not close";
  ASSERT_NO_FATAL_FAILURE(HandInTheWolfQuest());
  CashShopFace::Get().ShowSeasonPassPanel(-1);
  ASSERT_TRUE(Pump([&] { return level() == "2"; }, 600)) << "the mission did not raise the level";
  panel = UICashShopSeasonPassPanel::Get();
  ASSERT_TRUE(panel->buyLevelButton->sceneObject()->activeSelf());

  ItemsFace& items = ItemsFace::Get();
  const std::int64_t gold = items.GetHaveInvenItemCount(kGold);
  panel->buyLevelButton->onClick.Invoke();
  UISeasonPassLevelPurchasePopup* popup = UISeasonPassLevelPurchasePopup::GetDefault();
  ASSERT_TRUE(popup && popup->sceneObject()->activeSelf()) << "the level popup never opened";
  EXPECT_EQ(popup->MinLevel(), 3);
  EXPECT_EQ(popup->BuyCount(), 1);
  ASSERT_TRUE(popup->buyButton->interactable());
  popup->buyButton->onClick.Invoke();
  ASSERT_TRUE(Pump([&] { return level() == "3"; }, 600)) << "the bought level never showed";
  EXPECT_EQ(items.GetHaveInvenItemCount(kGold), gold - 20);
  EXPECT_EQ(servers_.field().Count("cs_common_shop_purchase_req"), 1u);
}

}  // namespace

namespace {

// The season pass's purchase button opens the pass popup with the standard
// pass for gold; bought there, the server takes the gold, the popup tells
// where the goods went, and the screen no longer offers the pass.
TEST_F(CashShopRoadTest, TheSeasonPassIsBoughtInItsPurchasePopupAsTheServerAnswers) {
  ASSERT_NO_FATAL_FAILURE(OpenTheSeasonPass());
  UICashShopSeasonPassPanel* panel = UICashShopSeasonPassPanel::Get();
  ASSERT_TRUE(panel->buyPassButton->sceneObject()->activeSelf());
  panel->buyPassButton->onClick.Invoke();
  UISeasonPassPurchasePopup* popup = UISeasonPassPurchasePopup::GetDefault();
  ASSERT_TRUE(popup && popup->sceneObject()->activeSelf()) << "the pass popup never opened";
  ASSERT_TRUE(Pump([&] { return popup->root->activeSelf(); }, 60)) << "the cards never showed";
  ASSERT_EQ(popup->Products().size(), 2u) << "the standard and the premium pass";
  UISeasonPassPurchaseItem* card = popup->Card(0);
  ASSERT_EQ(card->Uid(), 1902);
  ASSERT_TRUE(card->row->purchaseButton->interactable());

  ItemsFace& items = ItemsFace::Get();
  const std::int64_t gold = items.GetHaveInvenItemCount(kGold);
  card->row->purchaseButton->onClick.Invoke();
  EXPECT_TRUE(panel->buyPassButton->sceneObject()->activeSelf()) << "nothing is bought before the server says so";
  ASSERT_TRUE(Pump([&] { return !panel->buyPassButton->sceneObject()->activeSelf(); }, 600))
      << "the bought pass is still offered";
  EXPECT_EQ(items.GetHaveInvenItemCount(kGold), gold - 200);
  EXPECT_EQ(servers_.field().Count("cs_common_shop_purchase_req"), 1u);
  ASSERT_TRUE(Pump([] {
    UIPopupView* view = UIPopupManager::View(0);
    return view && view->Request() && view->Request()->neutralActionText == "Post Box";
  }, 120)) << "the pass's goods went to the post box without a word";
  EXPECT_TRUE(popup->sceneObject()->activeSelf()) << "the popup waits behind the message";
}

// The season pass's mission button lists the season's daily mission with
// its progress, as the server keeps it.
// The season pass opens under the top bar, which serves it and shows its
// title; the bar's back button closes it.
TEST_F(CashShopRoadTest, TheSeasonPassShowsUnderTheTopBarWhoseBackButtonClosesIt) {
  ASSERT_NO_FATAL_FAILURE(OpenTheSeasonPass());
  UICashShopSeasonPassPanel* panel = UICashShopSeasonPassPanel::Get();
  UI::Common::TopBar::UITopBar* bar = panel->TopBar();
  ASSERT_NE(bar, nullptr) << "no top bar came with the season pass";
  EXPECT_EQ(bar->ParentIds(), std::vector<std::string>{"battle_pass"});
  EXPECT_EQ(bar->_richTextLabelTitle->text(), "Season pass");
  EXPECT_TRUE(bar->sceneObject()->activeInHierarchy());
  bar->_buttonBack->onClick.Invoke();
  EXPECT_TRUE(Pump([] { return !UICashShopSeasonPassPanel::IsOpened(); }, 600)) << "the back button left it open";
}

TEST_F(CashShopRoadTest, TheSeasonMissionsPopupListsTheDailyMissionWithItsProgress) {
  ASSERT_NO_FATAL_FAILURE(OpenTheSeasonPass());
  UICashShopSeasonPassPanel::Get()->missionButton->onClick.Invoke();
  UISeasonPassMissionPopup* popup = UISeasonPassMissionPopup::GetDefault();
  ASSERT_TRUE(popup && popup->sceneObject()->activeSelf()) << "the missions popup never opened";
  ASSERT_TRUE(Pump([&] { return popup->ListedCount() == 1 && popup->LineOf(0); }, 600))
      << "the daily mission was never listed";
  EXPECT_EQ(popup->QuestTab(), "season_1");
  EXPECT_EQ(popup->CurrentType(), "day");
  EXPECT_EQ(popup->LineOf(0)->QuestId(), "season_1_day_1");
  EXPECT_EQ(popup->LineOf(0)->titleLabel->text(), "Hunt of the day");
  EXPECT_EQ(popup->LineOf(0)->progressLabel->text(), "0 / 3");
  EXPECT_EQ(popup->progressLabel->text(), "0 / 1");
  EXPECT_GE(servers_.field().Count("cs_quest_tab_list_req"), 1u);
  popup->closeButton->onClick.Invoke();
  EXPECT_EQ(UISeasonPassMissionPopup::GetDefault(), nullptr);
}

}  // namespace

namespace {

// The banner page lists its potion in a banner slot; its buy button opens
// the potion's package popup, where it is bought for gold.
TEST_F(CashShopRoadTest, TheBannerPageSellsItsPotionThroughItsBannerSlot) {
  ASSERT_NO_FATAL_FAILURE(EnterPlayWithGold());
  CashShopFace::Get().ShowCashShopPage(5);
  const auto banner = []() -> UICashShopItem* {
    UICashShopPanel* panel = UICashShopPanel::GetDefault();
    if (!panel || panel->CurrentPage() != 5 || !panel->pageContents) return nullptr;
    auto* page = dynamic_cast<UICashShopPageBannerPack*>(panel->pageContents->CurContents());
    if (!page || !page->List() || page->List()->GetItemTotalCount() != 1) return nullptr;
    UICashShopItem* slot = page->List()->Get(0);
    return slot && slot->Uid() == 1501 ? slot : nullptr;
  };
  ASSERT_TRUE(Pump([&] { return banner() != nullptr; }, 600)) << "the banner page never showed its potion";
  UICashShopItem* slot = banner();
  EXPECT_EQ(slot->titleText->text(), "Banner potion");
  EXPECT_EQ(slot->moneyValueText->text(), "15");
  EXPECT_TRUE(slot->byNumTitleImage->activeSelf()) << "the account limit has no badge";
  slot->buyButton->onClick.Invoke();
  CashItemPackagePopup* popup = CashItemPackagePopup::GetDefault();
  ASSERT_TRUE(popup && popup->IsShow()) << "the banner's package popup never opened";
  ItemsFace& items = ItemsFace::Get();
  const std::int64_t potions = items.GetHaveInvenItemCount(kCashShopRoadTestPotion);
  popup->OnClickBuy();
  ASSERT_TRUE(Pump([&] { return items.GetHaveInvenItemCount(kCashShopRoadTestPotion) == potions + 1; }, 600))
      << "the potion never reached the bag";
  EXPECT_EQ(items.GetHaveInvenItemCount(kGold), 500 - 15);
}

}  // namespace
