/*
 * Tests the return popup through its real panel and buttons. The cash shop is a recording fake
 * that keeps the ad request's result and time-out callbacks, so each test decides which of them
 * comes, and when. The sequence manager is stepped by hand to give the presentation its turn. The
 * cases cover the ad offer, its time limit, the ad-free pass, the time-out and the extra reward.
 */
#include "features/tutorials/offline/OfflineReward.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/testing/LogCapture.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "net/connector/records/control.pb.h"
#include "net/connector/records/shop.pb.h"
#include "services/testing/RecordingCashShop.h"
#include "services/testing/RecordingContentRows.h"
#include "services/testing/RecordingQuests.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingTooltips.h"
#include "services/testing/RecordingTutorials.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "ui/framework/ContextPopupButton.h"
#include "ui/framework/EventSquanceType.h"
#include "ui/framework/Manager.h"
#include "ui/framework/MirelEventSequanceManager.h"
#include "ui/framework/UIPopupButton.h"
#include "ui/framework/testing/PopupWindowTemplates.h"
#include "ui/widgets/rewards/RewardManager.h"
#include "ui/widgets/rewards/UICommonRewardPanel.h"
#include "ui/widgets/testing/RewardRecords.h"
#include "ui/widgets/testing/WidgetsTestBed.h"

namespace {

using Shortcut::OfflineReward::OfflineReward;
using UI::Common::PopupWindow::UIPopupButton;

// Holds one node and the fakes behind it. The panel is looked up through the node, so a test sees
// the panel the node believes to be open.
class OfflineRewardTest : public widgets_test::WidgetsTestBed {
 protected:
  void SetUp() override {
    WidgetsTestBed::SetUp();
    // The bonus of 0.2 is what the ad button should show as 20 percent.
    tables.Add("GameItemData", widgets_test::SampleRows("GameItemData"))
        .Add("GameSystemValueData", R"([{"id": 1, "keyString": "offline_reward_ad_bonus", "valueFloat": 0.2}])")
        .Open();
    observer = std::make_unique<widgets_test::RewardObserver>();
    strings.texts["offline_reward"] = "Welcome back";
    strings.texts["offline_reward_display_time"] = " (at most {0})";
    strings.texts["offline_reward_ad_bonus_reward_button"] = "+{0}% with an ad";
    strings.texts["offline_reward_display_extra"] = "Extra";
    AddTemplate(std::string(UICommonRewardPanel::kTemplatePath) + ".template", "UICommonRewardPanel",
                UICommonRewardPanel::BuildTemplate);
    // Adds the popup templates; the buttons the tests press are popup buttons of the panel.
    ui_test::AddPopupWindowTemplates(*this);
    Pack();
    ASSERT_NE(Core::UI::Manager::instance(), nullptr);
    RewardManager::MakeInstance();
  }
  void TearDown() override {
    {
      engine::testing::LogCapture quiet;
      // The node goes first, so closing the panels also runs their callbacks with no node left to
      // reach.
      node.reset();
      UICommonRewardPanel::CloseAll(true);
      frames.Step();
    }
    // The manager's entries are static and would otherwise still be there for the next test.
    MirelEventSequanceManager::Clear();
    observer.reset();
    WidgetsTestBed::TearDown();
  }

  // Makes a reward with a limit of 7200 seconds and a single item entry.
  static KVNF::PCControlOfflineReward Reward(int type, std::int64_t seconds) {
    KVNF::PCControlOfflineReward reward;
    reward.set_reward_type(type);
    reward.set_offline_sec(seconds);
    reward.set_max_sec(7200);
    *reward.add_rewards() = widgets_test::Record(2001, 3);
    return reward;
  }
  // True while the offline reward's own entry is in the sequence manager; entries with other keys
  // do not count.
  static bool Presenting() {
    for (const auto& entry : MirelEventSequanceManager::Entries()) {
      if (entry->SeqKey == EventSquanceType::SEQ_KEY_GAME_ENTERY_EVENT &&
          entry->SubKey == EventSquanceType::SUB_KEY_GAME_ENTER_OFFLINE_REWARD)
        return true;
    }
    return false;
  }
  // Without an open panel the list is empty, so a test that expects no buttons checks the panel
  // first.
  std::vector<UIPopupButton*> Buttons() const {
    UICommonRewardPanel* panel = node->RewardPanel();
    if (!panel) return {};
    return panel->_buttonGroup->sceneObject()->GetComponentsInChildren<UIPopupButton>();
  }
  // Executes a type-1 reward and answers its ad information.
  UICommonRewardPanel* ShowOffline(std::int64_t seconds, bool adFree = false) {
    node->Set(Reward(OfflineReward::kTypeOffline, seconds)).Execute();
    // The ad request goes out when the presentation gets its turn, not in Execute, so this step
    // comes before the check below.
    MirelEventSequanceManager::ManualUpdate(0.1f);  // its turn
    EXPECT_TRUE(cashShop.Has("SendAdInfo(5)"));
    KVNF::sc_ad_info_res info;
    // A single group of 3 stands for a pass; with no group the answer leads to the ad offer.
    if (adFree) info.add_ad_free_group(3);
    // The fake does not answer by itself: the recorded callback is called here, and that opens the
    // panel.
    if (cashShop.adInfoResult) cashShop.adInfoResult(info);
    frames.Step();
    return node->RewardPanel();
  }

  tablebuilder::FixtureTables tables;
  std::unique_ptr<widgets_test::RewardObserver> observer;
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingContentRows rows;
  ScopedFace<ContentRowsFace> rowsFace{&rows};
  RecordingQuests quests;
  ScopedFace<QuestsFace> questsFace{&quests};
  RecordingTooltips tooltips;
  ScopedFace<TooltipsFace> tooltipsFace{&tooltips};
  RecordingTutorials tutorials;
  ScopedFace<TutorialsFace> tutorialsFace{&tutorials};
  RecordingCashShop cashShop;
  ScopedFace<CashShopFace> cashShopFace{&cashShop};
  // Declared last, so it is destroyed before the fakes if it is still there.
  std::unique_ptr<OfflineReward> node = std::make_unique<OfflineReward>();
};

// Walks the usual case: the panel's texts, both buttons, an ad that leaves the panel open and a
// take that closes it.
TEST_F(OfflineRewardTest, TheReturnPopupOffersTheRewardAndAnAdBonus) {
  cashShop.hasAdUnitId = true;
  UICommonRewardPanel* panel = ShowOffline(3600);
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(Presenting());
  EXPECT_EQ(panel->_labelTitle->text(), "Welcome back");
  EXPECT_NE(panel->_labelSubTitle->text().find(" (at most "), std::string::npos);
  // The panel's own OK button is off, which leaves the take button as the way out.
  EXPECT_FALSE(panel->_buttonOk->sceneObject()->activeSelf());
  // Buttons come in the order they were added: taking the reward is 0, the ad is 1.
  const std::vector<UIPopupButton*> buttons = Buttons();
  ASSERT_EQ(buttons.size(), 2u);
  EXPECT_EQ(buttons[1]->Request()->NameText, "+20% with an ad");
  EXPECT_TRUE(buttons[1]->Request()->OnInteractable());
  // The ad keeps the panel; taking the reward ends the presentation.
  buttons[1]->OnClickButton();
  // The 5 is the ad key and the 0 the second argument that the node passes.
  EXPECT_TRUE(cashShop.Has("ShowAds(5,0)"));
  EXPECT_TRUE(UICommonRewardPanel::IsOpened());
  buttons[0]->OnClickButton();
  frames.Step();
  // Taking the reward has to end the presentation, close the panel and make the node forget it.
  EXPECT_FALSE(Presenting());
  EXPECT_FALSE(UICommonRewardPanel::IsOpened());
  EXPECT_EQ(node->RewardPanel(), nullptr);
}

TEST_F(OfflineRewardTest, TheAdNeedsMoreThanThreeMinutesAway) {
  cashShop.hasAdUnitId = true;
  // Exactly at the limit: 180 is not more than 180, so the button is there but cannot be used.
  ShowOffline(180);
  ASSERT_EQ(Buttons().size(), 2u);
  EXPECT_FALSE(Buttons()[1]->Request()->OnInteractable());
  node->Set(Reward(OfflineReward::kTypeOffline, 181)).Execute();  // hides the open panel first
  MirelEventSequanceManager::ManualUpdate(0.1f);
  // An answer with no ad-free group, given by hand for the second run.
  cashShop.adInfoResult(KVNF::sc_ad_info_res());
  frames.Step();
  ASSERT_EQ(Buttons().size(), 2u);
  EXPECT_TRUE(Buttons()[1]->Request()->OnInteractable());
  // The condition asks the cash shop each time it is called, so the same button turns off once the
  // ad unit is gone.
  cashShop.hasAdUnitId = false;
  EXPECT_FALSE(Buttons()[1]->Request()->OnInteractable());
}

TEST_F(OfflineRewardTest, AnAdFreePassShowsItsLineAndClosingEndsThePresentation) {
  // The key is the group number from ShowOffline's answer followed by "_offline".
  strings.texts["3_offline"] = "Your pass doubles it";
  UICommonRewardPanel* panel = ShowOffline(3600, true);
  ASSERT_NE(panel, nullptr);
  // With a pass the panel has neither the take button nor the ad button.
  EXPECT_TRUE(Buttons().empty());
  EXPECT_EQ(panel->_labelBottomText->text(), "Your pass doubles it");
  // Closing is the way out here, so the close callback ends the presentation in place of a button.
  panel->Hide();
  frames.Step();
  EXPECT_FALSE(Presenting());
}

TEST_F(OfflineRewardTest, WithoutAdInformationInTimeTheRewardStillShowsWithoutTheOffer) {
  node->Set(Reward(OfflineReward::kTypeOffline, 3600)).Execute();
  MirelEventSequanceManager::ManualUpdate(0.1f);
  ASSERT_TRUE(cashShop.adInfoTimeOut);
  // Kept so that the answer can still be delivered after the time-out has run.
  auto late = cashShop.adInfoResult;
  cashShop.adInfoTimeOut();
  frames.Step();
  ASSERT_NE(node->RewardPanel(), nullptr);
  // The take button alone: without ad information there is no ad button.
  ASSERT_EQ(Buttons().size(), 1u);
  EXPECT_TRUE(Presenting());
  // An answer after the time-out opens nothing more.
  UICommonRewardPanel* shown = node->RewardPanel();
  late(KVNF::sc_ad_info_res());
  frames.Step();
  // The late answer finds the run already settled, so the panel and its single button stay as they
  // were.
  EXPECT_EQ(node->RewardPanel(), shown);
  EXPECT_EQ(Buttons().size(), 1u);
  // Taking the reward works after a time-out just as it does with an answer.
  Buttons()[0]->OnClickButton();
  frames.Step();
  EXPECT_FALSE(Presenting());
  EXPECT_FALSE(UICommonRewardPanel::IsOpened());
}

TEST_F(OfflineRewardTest, TheExtraRewardShowsWithItsOkButtonAndNoAd) {
  KVNF::PCControlOfflineReward extra = Reward(OfflineReward::kTypeExtra, 0);
  // Set gives one item and AddItems a second. The order matters, because Set empties the list.
  node->Set(extra).AddItems({widgets_test::Record(2002, 1)}).Execute();
  // Open as soon as Execute returns, with no turn from the sequence manager.
  EXPECT_TRUE(UICommonRewardPanel::IsOpened());
  frames.Step();
  EXPECT_TRUE(UICommonRewardPanel::IsOpened());
  UICommonRewardPanel* panel = node->RewardPanel();
  ASSERT_NE(panel, nullptr);
  // The extra reward must not ask for ad information.
  EXPECT_FALSE(cashShop.Has("SendAdInfo(5)"));
  EXPECT_EQ(node->GetParam().RewardItems.size(), 2u);
  EXPECT_EQ(panel->_labelSubTitle->text(), "Extra");
  // The close button is switched on for this type, and with no added buttons it is how the panel
  // is left.
  EXPECT_TRUE(panel->_buttonOk->sceneObject()->activeSelf());
  EXPECT_TRUE(Buttons().empty());
}

}  // namespace
