// The cash shop's growth and banner pages against the local servers: the
// mission pack lists its missions with the server's progress and a
// completed mission's reward is claimed once; the banner page sells its
// potion through its banner slot.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichTextLabel.h"
#include "features/cashshop/ui/CashItemPackagePopup.h"
#include "features/cashshop/ui/UICashShopItem.h"
#include "features/cashshop/ui/UICashShopPageBannerPack.h"
#include "features/cashshop/ui/UICashShopPageContents.h"
#include "features/cashshop/ui/UICashShopPageMissionItem.h"
#include "features/cashshop/ui/UICashShopPageMissionPack.h"
#include "features/cashshop/ui/UICashShopPanel.h"
#include "features/cashshop/ui/UICashShopPurchaseItem.h"
#include "features/cashshop/ui/UICashShopPurchasePopup.h"
#include "services/CashShopFace.h"
#include "services/ItemsFace.h"
#include "tests/cashshop/CashShopRoadTest.h"
#include "ui/framework/PopupDataContext.h"
#include "ui/framework/UIPopupManager.h"
#include "ui/framework/UIPopupView.h"
#include "ui/widgets/tabs/UIScrollViewTab.h"

namespace {

constexpr int kMissionPack = 1701;
constexpr const char* kSettleQuest = "settle_100_1";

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
  const std::size_t claims = servers_.FieldCount("cs_common_shop_receive_extra_reward_req");
  Page::Get()->OnClickRewardItem(kMissionPack, 1);
  ASSERT_TRUE(Pump([&] { return servers_.FieldCount("cs_common_shop_receive_extra_reward_req") == claims + 1; },
                   600));
  Pump([] { return false; }, 60);
  EXPECT_EQ(items.GetHaveInvenItemCount(kCashShopRoadTestPotion), potions + 3) << "the reward was given twice";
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
