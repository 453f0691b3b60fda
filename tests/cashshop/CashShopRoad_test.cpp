// The assembled client against the local servers, on the manual clock over
// loopback: the cash shop opens on its first active page with one slot per
// product, the potion pack's slot opens its package popup, and buying it
// with gold puts the potions in the bag once the server has answered; the
// gold is taken by the server, and the pack's account limit counts down;
// the second page's daily gift is taken free through the daily-free popup,
// and the third page's attendance is bought and its first day collected.

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "features/cashshop/model/MirelCashShopManager.h"
#include "features/cashshop/ui/CashItemDailyFreePopup.h"
#include "features/cashshop/ui/CashItemPackagePopup.h"
#include "features/cashshop/ui/UICashShopPageAttendance.h"
#include "features/cashshop/ui/UICashShopPageContents.h"
#include "features/cashshop/ui/UICashShopPageGridPack.h"
#include "features/cashshop/ui/UICashShopPageItem.h"
#include "features/cashshop/ui/UICashShopPanel.h"
#include "services/CashShopFace.h"
#include "services/ItemsFace.h"
#include "tests/support/LocalRoadTest.h"
#include "ui/framework/PopupDataContext.h"
#include "ui/framework/UIPopupManager.h"
#include "ui/framework/UIPopupView.h"
#include "ui/widgets/rewards/UICommonRewardPanel.h"

namespace {

constexpr int kPotionPack = 1001;
constexpr int kPotion = 5001;
constexpr int kGold = 101;
constexpr int kDailyGift = 1004;
constexpr int kFang = 1001;

class CashShopRoadTest : public LocalRoadTest {
 protected:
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
  const char* missed = road_.EnterPlay(servers_);
  ASSERT_EQ(missed, nullptr) << missed;
  const char* letGo = road_.LetTheFirstTutorialAndTheEventPageGo();
  ASSERT_EQ(letGo, nullptr) << letGo;
  ItemsFace& items = ItemsFace::Get();
  ASSERT_TRUE(Pump([&] { return items.GetHaveInvenItemCount(kGold) == 500; })) << "no gold";
  const std::int64_t potions = items.GetHaveInvenItemCount(kPotion);

  CashShopFace::Get().OpenCashShopPanel();
  ASSERT_TRUE(Pump([] { return ShownGrid() != nullptr; }, 600)) << "the shop never showed its first page";
  EXPECT_EQ(UICashShopPanel::GetDefault()->CurrentPage(), 1);
  EXPECT_EQ(ShownGrid()->List()->GetItemTotalCount(), 2);
  UICashShopPageItem* slot = SlotOf(kPotionPack);
  ASSERT_TRUE(slot);
  ASSERT_TRUE(slot->purchaseButton->interactable());

  slot->purchaseButton->onClick.Invoke();
  CashItemPackagePopup* popup = CashItemPackagePopup::GetDefault();
  ASSERT_TRUE(popup && popup->IsShow()) << "the pack's popup never opened";
  EXPECT_EQ(popup->MaxQuantity(), 2) << "two packs per account";
  ASSERT_TRUE(popup->buyButton->interactable());
  popup->OnClickBuy();
  // Nothing is granted on the client's word: the bag changes with the answer.
  EXPECT_EQ(items.GetHaveInvenItemCount(kPotion), potions);
  ASSERT_TRUE(Pump([&] { return items.GetHaveInvenItemCount(kPotion) == potions + 2; }, 600))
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
  const std::int64_t fangs = items.GetHaveInvenItemCount(kFang);
  CashShopFace::Get().ShowCashShopPage(2);
  ASSERT_TRUE(Pump([] { return UICashShopPanel::GetDefault()->CurrentPage() == 2 && SlotOf(kDailyGift); }, 600))
      << "the second page never showed the gift";
  SlotOf(kDailyGift)->purchaseButton->onClick.Invoke();
  CashItemDailyFreePopup* daily = CashItemDailyFreePopup::GetDefault();
  ASSERT_TRUE(daily) << "the daily-free popup never opened";
  ASSERT_EQ(daily->Offers().size(), 1u);
  daily->OnClickDailyFreeItem(0);
  ASSERT_TRUE(Pump([&] { return items.GetHaveInvenItemCount(kFang) == fangs + 1; }, 600)) << "no fang came";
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
  CashItemPackagePopup* buy = CashItemPackagePopup::GetDefault();
  ASSERT_TRUE(buy && buy->IsShow());
  buy->OnClickBuy();
  ASSERT_TRUE(Pump([&] { return items.GetHaveInvenItemCount(kGold) == 350; }, 600)) << "the attendance cost nothing";
  ASSERT_TRUE(Pump([&] { return attendance() && attendance()->receiveAllButton->sceneObject()->activeSelf(); }, 600))
      << "the bought attendance never offered its days";
  ASSERT_TRUE(attendance()->receiveAllButton->interactable());
  const std::int64_t potionsBefore = items.GetHaveInvenItemCount(kPotion);
  attendance()->OnClickReceiveAll();
  ASSERT_TRUE(Pump([&] { return items.GetHaveInvenItemCount(kPotion) == potionsBefore + 1; }, 600))
      << "the first day's potion never came";
  ASSERT_TRUE(Pump([&] { return attendance() && !attendance()->receiveAllButton->interactable(); }, 600))
      << "the collected day still shows as collectable";
}

}  // namespace
