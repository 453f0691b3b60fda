// The NPC shop panel: its countdowns, season renewals, the goods a purchase
// changed, the selection's tooltip and the opening slide.
#include "features/cashshop/ingame/UIInGameShopPanel.h"

#include <gtest/gtest.h>

#include "data/rows/GameShopItemData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "features/cashshop/ingame/InGameShopState.h"
#include "features/cashshop/ingame/UIShopProductListItem.h"
#include "features/cashshop/ingame/testing/UIInGameShopPanelTest.h"
#include "net/connector/records/player_reports.pb.h"
#include "net/session/MirelNetowrkEventReceiver.h"
#include "ui/framework/PopupDataContext.h"
#include "ui/framework/UIPopupManager.h"

namespace {

// Two goods whose countdowns end at 5 s and 6 s show how the panel fits renewals into its request
// lock. The request sent at 5 s starts the lock, so the countdown ending at 6 s cannot ask yet;
// its request is kept and has gone out by 7.5 s. No answer is fed after the first one, so the
// counts move only through those two endings.
TEST_F(UIInGameShopPanelTest, ACountdownEndingWhileARequestIsLockedIsAskedForOnceTheLockClears) {
  Open(0);
  ASSERT_TRUE(Answer({Good(11, 5), Good(13, 6)}));
  ASSERT_EQ(panel->Rows().size(), 2u);
  EXPECT_TRUE(panel->Rows()[0]->IsSubscribeEvent());
  const std::size_t first = Asked().size();
  AdvanceTo(3.0f);
  EXPECT_FALSE(panel->IsRequestLocked());
  AdvanceTo(5.0f);
  ASSERT_EQ(Asked().size(), first + 1);  // the 5 s countdown ended
  EXPECT_EQ(Asked().back()->shopkey(), "shop_potion_1");
  AdvanceTo(6.0f);
  EXPECT_EQ(Asked().size(), first + 1);  // the 6 s one, within the lock: later
  AdvanceTo(7.5f);
  EXPECT_EQ(Asked().size(), first + 2);
  AdvanceTo(20.0f);
  EXPECT_EQ(Asked().size(), first + 2);
}

// The popup depends on the season number changing between two answers. The first answer has
// nothing to compare with, the second repeats season 1 with less time left, and only the third,
// season 2, raises it.
TEST_F(UIInGameShopPanelTest, ANewSeasonOfTheSameShopShowsTheRenewalPopupButTheFirstAnswerDoesNot) {
  Open(0);
  ASSERT_TRUE(Answer({Good(11)}, 1, 90000));
  EXPECT_TRUE(UIPopupManager::PreLoad().empty());
  EXPECT_TRUE(panel->seasonPanel->activeSelf());
  AdvanceTo(1.0f);
  // 90000 s is 25 hours, still more than a day after the second that has passed, so the time is
  // put together from the day and the hour texts.
  EXPECT_EQ(panel->SeasonText(), "W!shop_season_RemainingTime\r\nW!comn_RemainingTime_Day W!comn_RemainingTime_OnlyHour");
  panel->SendShopCheckItemListRequest(true);
  ASSERT_TRUE(Answer({Good(11)}, 1, 80000));
  EXPECT_TRUE(UIPopupManager::PreLoad().empty());
  panel->SendShopCheckItemListRequest(true);
  ASSERT_TRUE(Answer({Good(11)}, 2, 0));
  ASSERT_EQ(UIPopupManager::PreLoad().size(), 1u);
  EXPECT_EQ(UIPopupManager::PreLoad().back()->mainContents, "W!shop_season_renewal_popupText");
  // The third answer carries 0 seconds left, and the season panel goes away with it.
  EXPECT_FALSE(panel->seasonPanel->activeSelf());
}

// The renewal popup asks for the renewed goods whether it is confirmed or
// closed.
TEST_F(UIInGameShopPanelTest, TheRenewalPopupAsksAgainWhenConfirmedAndWhenClosed) {
  Open(0);
  ASSERT_TRUE(Answer({Good(11)}, 1, 90000));
  // Both passes share one panel, so each needs a season number that differs from the last: 1 at
  // the opening, then 2, then 3. Repeating a number would raise no popup.
  for (const bool confirm : {true, false}) {
    SCOPED_TRACE(confirm ? "confirmed" : "closed");
    AdvanceTo(confirm ? 10.0f : 20.0f);  // past the request lock
    panel->SendShopCheckItemListRequest(true);
    ASSERT_TRUE(Answer({Good(11)}, confirm ? 2 : 3, 90000));
    ASSERT_FALSE(UIPopupManager::PreLoad().empty());
    const PopupDataContext::Ptr box = UIPopupManager::PreLoad().back();
    // Three seconds after the request at 10 or 20 its lock is over, so the popup's own request is
    // not held back. The count is taken only after this step, which leaves the callback as the one
    // thing that can raise it.
    AdvanceTo(confirm ? 13.0f : 23.0f);
    const std::size_t asked = Asked().size();
    if (confirm) {
      ASSERT_TRUE(box->onPositiveAction);
      box->onPositiveAction();
    } else {
      ASSERT_TRUE(box->onCloseAction);
      box->onCloseAction();
    }
    EXPECT_EQ(Asked().size(), asked + 1);
  }
}

TEST_F(UIInGameShopPanelTest, APurchaseMergesTheChangedGoodsKeepingTheirCountdowns) {
  SetGold(1000);
  Open(0);
  ASSERT_TRUE(Answer({Good(11, 50), Good(13)}));
  KVNF::sc_shop_purchase_res res;
  // The changed good is built without the countdown of 50 that the panel holds. The merge must
  // take the new buy count of 3 and leave the 50 alone; good 21 is not listed yet and is added at
  // the end.
  KVNF::Shop_item changed = Good(11);
  changed.set_cur_buy_num(3);
  *res.add_update_check_item() = changed;
  *res.add_update_check_item() = Good(21);
  // A row announces the granted purchase on the shop's state, which the shown panel observes.
  InGameShopState::NotifyPurchaseSucceeded(res);
  ASSERT_EQ(panel->ShopItems().size(), 3u);
  EXPECT_EQ(panel->ShopItems()[0].cur_buy_num(), 3);
  EXPECT_EQ(panel->ShopItems()[0].remained_sec(), 50);
  EXPECT_EQ(panel->ShopItems()[2].uid(), 21);
}

// A player's click on a toggle, as the event system hands it on.
void Click(engine::Toggle& toggle) {
  engine::PointerEventData click;
  toggle.OnPointerClick(click);
}

// Clicking another tab takes the selected look off the tab shown before,
// and clicking the shown tab again keeps it shown and selected.
TEST_F(UIInGameShopPanelTest, ClickingATabMovesTheSelectedLookAndTheShownTabStaysSelected) {
  Open(0);
  // A tab counts as selected only when its toggle and both images agree, so a half-finished switch
  // fails here too.
  const auto looksSelected = [this](int tab) {
    const UIInGameShopPanel::TabSlot& slot = panel->categoryTabs[static_cast<std::size_t>(tab)];
    return slot.toggle->isOn() && slot.checkImage->activeSelf() && !slot.uncheckImage->activeSelf();
  };
  ASSERT_TRUE(looksSelected(0));
  platform.played.clear();
  Click(*panel->categoryTabs[1].toggle);
  EXPECT_EQ(platform.played, std::vector<std::string>{"event:/es2d/ui/select_tab"});
  EXPECT_EQ(panel->CurrentSelectedTab(), 1);
  EXPECT_TRUE(looksSelected(1));
  EXPECT_FALSE(looksSelected(0)) << "the tab shown before loses its look";
  const std::size_t asked = Asked().size();
  platform.played.clear();
  // A click would normally flip a toggle that is on to off; the panel has to keep it on, without a
  // sound or a new request.
  Click(*panel->categoryTabs[1].toggle);
  EXPECT_TRUE(looksSelected(1)) << "the shown tab stays on";
  EXPECT_EQ(Asked().size(), asked);
  EXPECT_TRUE(platform.played.empty()) << "the shown tab sounds nothing";
}

// Clicking a second row takes the selection (and its mark) off the first;
// the next click on the first selects it again.
TEST_F(UIInGameShopPanelTest, ClickingAnotherRowMovesTheSelection) {
  Open(0);
  ASSERT_TRUE(Answer({Good(11), Good(13)}));
  UIShopProductListItem* first = panel->Rows()[0];
  UIShopProductListItem* second = panel->Rows()[1];
  Click(*second->toggle);
  Click(*first->toggle);
  EXPECT_TRUE(first->toggle->isOn());
  EXPECT_FALSE(second->toggle->isOn());
  EXPECT_TRUE(first->checkMark->activeSelf());
  EXPECT_FALSE(second->checkMark->activeSelf());
  Click(*second->toggle);
  EXPECT_TRUE(second->toggle->isOn());
  EXPECT_FALSE(first->toggle->isOn());
  EXPECT_TRUE(second->checkMark->activeSelf());
  // Rows differ from tabs here: a click on the selected one leaves the list with no selection.
  Click(*second->toggle);
  EXPECT_FALSE(second->toggle->isOn()) << "a selected row may be switched off";
  EXPECT_FALSE(second->checkMark->activeSelf());
}

TEST_F(UIInGameShopPanelTest, SelectingARowMarksItAndOpensTheTooltipOfItsReward) {
  Open(0);
  ASSERT_TRUE(Answer({Good(11), Good(13)}));
  UIShopProductListItem* row = panel->Rows()[1];
  row->toggle->SetIsOn(true);
  EXPECT_TRUE(row->checkMark->activeSelf());
  EXPECT_FALSE(panel->Rows()[0]->checkMark->activeSelf());
  EXPECT_TRUE(tooltips.Has("ShowItemSummary(5001)")) << ::testing::PrintToString(tooltips.calls);
  // Closing the summary switches the list's toggles off.
  ASSERT_TRUE(tooltips.lastSummaryClose);
  tooltips.lastSummaryClose();
  EXPECT_FALSE(row->toggle->isOn());
}

TEST_F(UIInGameShopPanelTest, AGoodsItemDetailsShowBesideTheEquippedItemOfItsKind) {
  auto worn = std::make_shared<KVNF::InvenItem>();
  worn->mutable_item()->set_id(600);
  worn->set_filter(9);
  worn->set_equipped(true);
  worn->mutable_item()->set_key(kFang);
  // A full copy of the worn item, so it is equipped too; only its id and filter change. It stands
  // first in the list, so a search that stopped at the first equipped item would return 601
  // instead of 600.
  auto other = std::make_shared<KVNF::InvenItem>(*worn);
  other->mutable_item()->set_id(601);
  other->set_filter(3);
  items.invenLists[2] = {other, worn};
  KVNF::Shop_item weapon = Good(11);
  KVNF::InvenItem& detail = *weapon.add_item();
  detail.mutable_item()->set_id(700);
  detail.set_filter(9);
  detail.mutable_item()->set_key(kPotion);
  KVNF::Shop_item plain = Good(13);
  KVNF::InvenItem& unworn = *plain.add_item();
  unworn.mutable_item()->set_id(701);
  // Filter 4 matches neither 9 nor 3, so there is no counterpart and the second id is 0.
  unworn.set_filter(4);
  unworn.mutable_item()->set_key(kPotion);
  Open(0);
  ASSERT_TRUE(Answer({weapon, plain}));
  panel->Rows()[0]->toggle->SetIsOn(true);
  EXPECT_TRUE(tooltips.Has("ShowItemIconTwinTooltip(700,600)")) << ::testing::PrintToString(tooltips.calls);
  // An item that cannot be equipped compares with nothing.
  panel->Rows()[1]->toggle->SetIsOn(true);
  EXPECT_TRUE(tooltips.Has("ShowItemIconTwinTooltip(701,0)")) << ::testing::PrintToString(tooltips.calls);
}

// The good must still be listed and its row marked; only the summary is left out.
TEST_F(UIInGameShopPanelTest, AGoodOfAFixedRewardWithoutItsRowOpensNoTooltip) {
  Open(0);
  ASSERT_TRUE(Answer({Good(14)}));
  ASSERT_EQ(ListedUids(), (std::vector<int>{14}));
  panel->Rows()[0]->toggle->SetIsOn(true);
  EXPECT_TRUE(panel->Rows()[0]->checkMark->activeSelf());
  EXPECT_FALSE(tooltips.Has("ShowItemSummary")) << ::testing::PrintToString(tooltips.calls);
}

TEST_F(UIInGameShopPanelTest, TheWindowSlidesInFromTheStartAnchorAfterAShortWait) {
  panel->sceneObject()->SetActive(true);
  Open(0);
  engine::RectTransform* window = engine::RectTransform::Of(panel->viewWindow.Get());
  const engine::Vector2 start = engine::RectTransform::Of(panel->slideStartAnchor.Get())->anchoredPosition();
  const engine::Vector2 target = engine::RectTransform::Of(panel->slideTargetAnchor.Get())->anchoredPosition();
  EXPECT_FLOAT_EQ(window->anchoredPosition().x, start.x);
  // Fixed steps of 0.1 s make the slide countable: after 3 frames (0.3 s) the window still waits,
  // after 5 (0.5 s) it is between the anchors, and after 15 (1.5 s) it has arrived.
  frames.SetFrameDelta(0.1);
  frames.Step(3);
  EXPECT_FLOAT_EQ(window->anchoredPosition().x, start.x) << "it waits before it moves";
  frames.Step(2);
  const float midway = window->anchoredPosition().x;
  EXPECT_LT(midway, start.x);
  EXPECT_GT(midway, target.x);
  frames.Step(10);
  EXPECT_FLOAT_EQ(window->anchoredPosition().x, target.x);
  EXPECT_FALSE(panel->IsSliding());
}

}  // namespace
