// The monthly pack's daily reward push: the day's first push tells the
// player, a later one shows its items when the game-entry presentations
// come to it.
#include "features/cashshop/model/CashShopMonthlyReward.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/playfx/MirelActorEvent.h"
#include "engine/testing/EngineTest.h"
#include "features/cashshop/ui/UICashShopPageMonthlyPack.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/testing/RecordingContentRows.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingUIFramework.h"
#include "services/testing/RecordingWidgets.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "util/MirelUtil.h"

namespace {

// Runs the reward code against recorded services and a single product, uid 31, that lasts 30 days.
// Nothing is presented on its own: the framework and widget doubles keep the callbacks they are
// given, and the test calls them to play the turn and close the panel.
class CashShopMonthlyRewardTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    tables.Add("GameCashShopData", R"([{"uid": 31, "type": 5, "itemName": "cash_month", "type_value01": 30}])")
        .Add("GameActionCenterData", R"([{"key": "cash_reward", "actionCenter_HUD_desc": "ac_cash"}])")
        .Open();
    // Each text differs from its key, so a check on the final wording also proves that the key was
    // looked up and its placeholder filled.
    strings.texts = {{"cash_month", "Moon Pack"},
                     {"ac_cash", "{0} is waiting"},
                     {"comn_RemainingTime_Day", "{0} days"},
                     {"comn_RemainingTime_Text", "left: {0}"},
                     {"comn_end", "last day"}};
    // The stamp is kept outside the fixture, so without this a test would depend on the one that
    // ran before it.
    MirelUtil::DeleteTimeStampBySystemResetTime(UICashShopPageMonthlyPack::TIME_STAMP_ID);
  }

  // A fresh push each call (the events are not copied).
  MirelActorEvent& Push(int status, bool withItems) {
    // Each event sits behind its own pointer, so the returned reference stays valid when a later
    // push makes the vector grow.
    MirelActorEvent& e = *pushes.emplace_back(std::make_unique<MirelActorEvent>());
    e.item_change_reason = CashShopMonthlyReward::kReason;
    e.item_change_reason_value1 = 31;
    e.item_change_reason_value2 = status;
    if (withItems) e.item_update_list.push_back({.item_id = 900, .key = 7001, .count = 3});
    return e;
  }

  std::vector<std::unique_ptr<MirelActorEvent>> pushes;
  tablebuilder::FixtureTables tables;
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingHud hud;
  ScopedFace<HudFace> hudFace{&hud};
  RecordingUIFramework framework;
  ScopedFace<UIFrameworkFace> frameworkFace{&framework};
  RecordingWidgets widgets;
  ScopedFace<WidgetsFace> widgetsFace{&widgets};
  RecordingContentRows rows;
  ScopedFace<ContentRowsFace> rowsFace{&rows};
};

TEST_F(CashShopMonthlyRewardTest, TheDaysFirstPushTellsThePlayerAndALaterOneShowsItsItems) {
  CashShopMonthlyReward::SetCashShopItemRewardByActorEvent(Push(12, true));
  EXPECT_EQ(hud.Count("OpenTopMessage(Moon Pack is waiting,"), 1);
  EXPECT_EQ(hud.Count("DoActiveNotice(cash_reward,"), 1);
  // The push carried an item, yet nothing is queued: the day's first push gives the notice only.
  EXPECT_EQ(framework.Count("PlayGameEnterEvent"), 0);
  // The day is stamped: the next push's items wait for their turn.
  CashShopMonthlyReward::SetCashShopItemRewardByActorEvent(Push(12, true));
  // Still one from the first push, so the second raised no notice of its own.
  EXPECT_EQ(hud.Count("DoActiveNotice"), 1);
  ASSERT_EQ(framework.Count("PlayGameEnterEvent(1,"), 1);
  ASSERT_TRUE(framework.gameEnterStart);
  // Plays the queued turn by hand; until then the panel has not been asked for.
  framework.gameEnterStart();
  ASSERT_EQ(widgets.rewardItems.size(), 1u);
  EXPECT_EQ(widgets.rewardItems[0]->GetKey(), 7001);
  EXPECT_EQ(widgets.rewardItems[0]->Count(), 3);
  EXPECT_EQ(widgets.rewardTitle, "Moon Pack");
  // The product lasts 30 days and the status is 12, so 30 - 12 = 18 days are left.
  EXPECT_TRUE(widgets.Has("ShowCommonRewardPanel(1,Moon Pack,left: 18 days,false,,false,false)"));
  ASSERT_TRUE(widgets.rewardClose);
  // Closing the panel is what ends the turn, so the stop is looked for only after this call.
  widgets.rewardClose();
  EXPECT_TRUE(framework.Has("StopGameEnterEvent(1)"));
}

TEST_F(CashShopMonthlyRewardTest, AnOpenRewardPanelOrNoItemsEndTheTurnAndTheLastDaySaysSo) {
  // Stamps the day up front, so the very first push here already takes the path of a later one.
  MirelUtil::WriteTimeStampBySystemResetTime(UICashShopPageMonthlyPack::TIME_STAMP_ID);
  widgets.commonRewardPanelOpen = true;
  CashShopMonthlyReward::SetCashShopItemRewardByActorEvent(Push(0, true));
  framework.gameEnterStart();
  // With the common panel taken, the turn falls back to the notice and is stopped at once, without
  // waiting for a close.
  EXPECT_EQ(hud.Count("DoActiveNotice(cash_reward,"), 1);
  EXPECT_EQ(framework.Count("StopGameEnterEvent(1)"), 1);
  widgets.commonRewardPanelOpen = false;
  CashShopMonthlyReward::SetCashShopItemRewardByActorEvent(Push(0, true));
  framework.gameEnterStart();
  // Status 0 replaces the day count with the last-day text.
  EXPECT_TRUE(widgets.Has("ShowCommonRewardPanel(1,Moon Pack,left: last day,false,,false,false)"));
  // A push without items, or another reason, shows nothing.
  CashShopMonthlyReward::SetCashShopItemRewardByActorEvent(Push(3, false));
  MirelActorEvent& other = Push(3, true);
  other.item_change_reason = "shop";
  CashShopMonthlyReward::SetCashShopItemRewardByActorEvent(other);
  // Both turns come from the two pushes with status 0. The push without items stops at the empty
  // list, and the one with another reason stops at the first check.
  EXPECT_EQ(framework.Count("PlayGameEnterEvent"), 2);
}

}  // namespace
