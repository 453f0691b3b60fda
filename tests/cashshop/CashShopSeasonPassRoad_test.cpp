// The cash shop's season pass against the local servers: it shows its
// level, raised by a season mission and by a level bought for gold; its
// pass is bought for gold in the pass popup, it shows under the top bar,
// and its missions popup lists the season's daily mission.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichTextLabel.h"
#include "features/chat/post/UIPostBoxPanel.h"
#include "features/cashshop/seasonpass/UICashShopSeasonPassPanel.h"
#include "features/cashshop/seasonpass/UISeasonPassLevelPurchasePopup.h"
#include "features/cashshop/seasonpass/UISeasonPassMissionItem.h"
#include "features/cashshop/seasonpass/UISeasonPassMissionPopup.h"
#include "features/cashshop/seasonpass/UISeasonPassPurchaseItem.h"
#include "features/cashshop/seasonpass/UISeasonPassPurchasePopup.h"
#include "features/cashshop/ui/UICashShopPurchaseItem.h"
#include "services/CashShopFace.h"
#include "services/ChatFace.h"
#include "services/ItemsFace.h"
#include "services/TooltipsFace.h"
#include "tests/cashshop/CashShopRoadTest.h"
#include "ui/framework/PopupDataContext.h"
#include "ui/framework/UIPopupManager.h"
#include "ui/framework/UIPopupView.h"
#include "ui/widgets/topbar/UITopBar.h"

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
  EXPECT_EQ(servers_.FieldCount("cs_common_shop_purchase_req"), 1u);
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
  EXPECT_EQ(servers_.FieldCount("cs_common_shop_purchase_req"), 1u);
  ASSERT_TRUE(Pump([] {
    UIPopupView* view = UIPopupManager::View(0);
    return view && view->Request() && view->Request()->neutralActionText == "Post Box";
  }, 120)) << "the pass's goods went to the post box without a word";
  EXPECT_TRUE(popup->sceneObject()->activeSelf()) << "the popup waits behind the message";
  // The message's button leads to the post box, on the character posts,
  // and the season's screens close.
  UIPopupManager::View(0)->Request()->onNeutralAction();
  ASSERT_TRUE(Pump([] { return ChatFace::Get().IsPostBoxShown(); }, 600)) << "the post box never showed";
  EXPECT_EQ(UIPostBoxPanel::GetDefault()->SelectedPostIndex(), static_cast<int>(UIPostBoxPanel::PostType::Character));
  EXPECT_TRUE(Pump([] { return !UICashShopSeasonPassPanel::IsOpened(); }, 600)) << "the season pass stayed open";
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
  EXPECT_GE(servers_.FieldCount("cs_quest_tab_list_req"), 1u);
  popup->closeButton->onClick.Invoke();
  EXPECT_EQ(UISeasonPassMissionPopup::GetDefault(), nullptr);
  // The item tooltips open at the screen's anchor again.
  UICashShopSeasonPassPanel* panel = UICashShopSeasonPassPanel::Get();
  ASSERT_TRUE(panel && panel->tooltipAnchor);
  EXPECT_EQ(TooltipsFace::Get().TooltipPosition(), panel->tooltipAnchor->position());
}

}  // namespace
