// The assembled client against the local servers, on the manual clock over
// loopback: the cash shop opens on its first tab and first active page, with
// one slot per product, the potion pack's slot opens its package popup, and buying it
// with gold puts the potions in the bag once the server has answered; the
// gold is taken by the server, and the pack's account limit counts down;
// the second page's daily gift is taken free through the daily-free popup,
// and the third page's attendance is bought in the purchase popup, its
// purchase confirmed, and its first day collected.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "features/cashshop/ui/CashItemDailyFreePopup.h"
#include "features/cashshop/ui/CashItemPackagePopup.h"
#include "features/cashshop/ui/UICashShopPageAttendance.h"
#include "features/cashshop/ui/UICashShopPageGridPack.h"
#include "features/cashshop/ui/UICashShopPageItem.h"
#include "features/cashshop/ui/UICashShopPanel.h"
#include "features/cashshop/ui/UICashShopPanel_Control.h"
#include "features/cashshop/ui/UICashShopPurchaseItem.h"
#include "features/cashshop/ui/UICashShopPurchasePopup.h"
#include "features/cashshop/ui/UILeftIndexItem.h"
#include "features/cashshop/ui/UILeftIndexList.h"
#include "services/CashShopFace.h"
#include "services/ItemsFace.h"
#include "tests/cashshop/CashShopRoadTest.h"
#include "ui/framework/PopupDataContext.h"
#include "ui/framework/UIPopupManager.h"
#include "ui/framework/UIPopupView.h"
#include "ui/widgets/rewards/UICommonRewardPanel.h"
#include "ui/widgets/tabs/UIScrollViewTab.h"

namespace {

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
  EXPECT_EQ(servers_.FieldCount("cs_common_shop_purchase_req"), 1u);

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

// The fang bundle asked for beyond the gold held is paid through its
// substitute: the popup offers the gems for the missing gold, and the server
// takes all the gold and the gems and gives every bundle.
TEST_F(CashShopRoadTest, TheFangBundlePastTheGoldHeldIsPaidWithGemsThroughTheSubstitutePopup) {
  constexpr int kGem = 143;
  ASSERT_NO_FATAL_FAILURE(EnterPlayWithGold());
  ItemsFace& items = ItemsFace::Get();
  const std::int64_t fangs = items.GetHaveInvenItemCount(kCashShopRoadTestFang);
  const std::int64_t gems = items.GetHaveInvenItemTotalCount(kGem);
  ASSERT_EQ(items.GetHaveInvenItemCount(kGold), 500);
  CashShopFace::Get().ShowCashShopPage(2);
  ASSERT_TRUE(Pump([] { return UICashShopPanel::GetDefault()->CurrentPage() == 2 && SlotOf(kFangBundle); }, 600))
      << "the second page never showed the fang bundle";
  SlotOf(kFangBundle)->purchaseButton->onClick.Invoke();
  CashItemPackagePopup* popup = CashItemPackagePopup::GetDefault();
  ASSERT_TRUE(popup && popup->IsShow()) << "the bundle's popup never opened";
  for (int i = 0; i < 6; ++i) popup->OnClickTenPlus();
  ASSERT_EQ(popup->BuyCount(), 61);
  EXPECT_EQ(popup->needCostAmount->text(), "<color=#ff0000>610</color>");
  ASSERT_TRUE(popup->buyButton->interactable()) << "the substitute does not enable buying";
  popup->OnClickBuy();
  // 110 gold missing, two gems each.
  const auto offer = [] {
    UIPopupView* view = UIPopupManager::View(0);
    return view && view->Request() && view->Request()->positiveCountText == "220" ? view : nullptr;
  };
  ASSERT_TRUE(Pump([&] { return offer() != nullptr; }, 600)) << "no substitute offer";
  EXPECT_EQ(servers_.FieldCount("cs_common_shop_purchase_req"), 0u) << "bought before the offer was taken";
  offer()->Request()->onPositiveAction();
  ASSERT_TRUE(Pump([&] { return items.GetHaveInvenItemCount(kCashShopRoadTestFang) == fangs + 61; }, 600))
      << "the bundles never reached the bag";
  ASSERT_TRUE(Pump([&] { return items.GetHaveInvenItemCount(kGold) == 0; }, 600)) << "the gold was not taken";
  ASSERT_TRUE(Pump([&] { return items.GetHaveInvenItemTotalCount(kGem) == gems - 220; }, 600))
      << "the gems were not taken";
  EXPECT_EQ(servers_.FieldCount("cs_common_shop_purchase_req"), 1u);
}

}  // namespace
