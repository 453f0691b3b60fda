// The cash shop's limited packages against the local servers: a package's
// row shows its limit and buys down to sold out; a package the server opens
// shows by itself once after entering the game.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/MirelClock.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichTextLabel.h"
#include "features/cashshop/ui/UILimitedPackage.h"
#include "features/cashshop/ui/UILimitedPackageList.h"
#include "features/cashshop/ui/UILimitedPackageListItem.h"
#include "services/CashShopFace.h"
#include "services/ItemsFace.h"
#include "tests/cashshop/CashShopRoadTest.h"
#include "tests/cashshop/LimitedPackageEntryRoadTest.h"
#include "ui/hud/menu/NoticeInfo.h"
#include "ui/hud/menu/NoticeMain.h"
#include "ui/hud/notice/MirelNoticeManager.h"
#include "ui/widgets/rewards/UICommonRewardPanel.h"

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
  notice->endTime = std::vector<float>{MirelClock::RealtimeSinceStartup() + 3600.0f};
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
  EXPECT_EQ(servers_.FieldCount("cs_common_shop_purchase_req"), 2u);
}

// After the first tutorial and the day's event page, the limited packages
// open by themselves on the bundle the server opened, once; closed, they do
// not come back.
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
