// The attendance page and the condition board: what they show for the
// product's state, and what collecting sends and presents.
#include "features/cashshop/ui/UICashShopPageAttendance.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "features/cashshop/ui/testing/CashShopUiTestBed.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "features/cashshop/ui/UICashShopPageAttendanceItem.h"
#include "features/cashshop/ui/UICashShopPageConditionBoard.h"
#include "core/MirelGetItemMessage.h"
#include "core/MirelHelper.h"
#include "services/testing/RecordingItems.h"
#include "services/testing/RecordingTooltips.h"
#include "ui/hud/notice/MirelNoticeManager.h"
#include "util/MirelTimerEvent.h"

namespace {

using M = MirelCashShopManager;

// Runs a real page and board against recorded services. Server answers are built as messages and
// handed to the manager, and the tests then read the widgets and the requests the connector
// recorded.
class UICashShopPageAttendanceTest : public CashShopUiTestBed {
 protected:
  void SetUp() override {
    CashShopUiTestBed::SetUp();
    // Page 9 has a product row here, but List only sends products of page 8, so the board test can
    // use 9 as a page with nothing listed.
    tables
        .Add("GameCashShopData", R"([
          {"uid": 71, "page": 8, "type": 3, "tag_DC": 30, "tag_DC_whether": 2},
          {"uid": 72, "page": 9, "type": 1}])")
        .Add("GameCashCategoryData", R"([{"uniqueId": "CASHSHOP_CATEGORY_8", "page": 8, "pageName_imgString": "att"}])")
        .Open();
    engine::SceneObject* root = engine::SceneObject::CreateWith<engine::RectTransform>("Attendance");
    page = UICashShopPageAttendance::BuildTemplate(*root);
    board = UICashShopPageConditionBoard::Build(root->transform());
    // Lets the new components get through their first frames before a test shows the page.
    frames.Step(2);
  }
  // The attendance product with days of the given statuses (day i+1), the
  // milestones at days 2 and 3, each day giving item 5001 x(day).
  void List(int status, std::vector<int> days, int uid = 71, int itemStatus = -100) {
    KVNF::sc_common_shop_product_list_res res;
    res.set_shop_page(8);
    KVNF::Client_Common_Shop_Product& p = *res.add_products();
    p.set_uid(uid);
    // The default -100 means the product's status follows `status`; List(0, {0}, 71, 10) sends 10
    // instead.
    p.mutable_limit_info()->set_status(itemStatus == -100 ? status : itemStatus);
    p.mutable_limit_info()->set_status_daydiff(1);
    for (std::size_t i = 0; i < days.size(); ++i) {
      KVNF::Client_Common_Shop_Condition_Reward& day = *p.add_condition_rewards();
      day.set_id(static_cast<int>(i) + 1);
      day.set_status(days[i]);
      // Index 0 is day 1 and no milestone; each later day is one, so {1, 0} has a single milestone
      // at day 2.
      day.set_main_display(i >= 1);
      KVNF::InvenItem& item = *day.add_reward_items();
      item.mutable_item()->set_key(5001);
      item.mutable_item()->set_count(static_cast<int>(i) + 1);
    }
    // Goes in through the manager's response handler, so a page already on show reacts to it as it
    // would to the server.
    manager.On_sc_common_shop_product_list_res(AGENTTYPE::FIELD, 0, res);
  }
  static bool Shown(engine::Button* button) { return button && button->sceneObject()->activeSelf(); }

  // Declared before tooltipsFace, which keeps its address; members are destroyed in reverse order,
  // so the recorder outlives the face.
  RecordingTooltips tooltips;
  ScopedFace<TooltipsFace> tooltipsFace{&tooltips};
  UICashShopPageAttendance* page = nullptr;
  UICashShopPageConditionBoard* board = nullptr;
};

TEST_F(UICashShopPageAttendanceTest, TheMilestoneIsTheNextOneElseTheLastBefore) {
  std::vector<M::ConditionReward> days;
  for (int id : {1, 3, 7, 14}) {
    KVNF::Client_Common_Shop_Condition_Reward record;
    record.set_id(id);
    // Days 3, 7 and 14 are milestones and day 1 is not.
    record.set_main_display(id != 1);
    days.emplace_back(record);
  }
  // From day 5 the next milestone is 7; day 20 is past them all and falls back to 14; day 3 is a
  // milestone itself and counts. An empty list gives null.
  EXPECT_EQ(UICashShopPageAttendance::GetMainRewardData(days, 5)->id, 7);
  EXPECT_EQ(UICashShopPageAttendance::GetMainRewardData(days, 20)->id, 14);
  EXPECT_EQ(UICashShopPageAttendance::GetMainRewardData(days, 3)->id, 3);
  EXPECT_EQ(UICashShopPageAttendance::GetMainRewardData({}, 3), nullptr);
}

TEST_F(UICashShopPageAttendanceTest, ABuyableAttendanceOffersThePurchaseAndAnOwnedOneCollectingAll) {
  // Product status 0 is the buyable case and 3, further down, the owned one; the two buttons swap
  // between them.
  List(0, {0, 0, 0});
  page->Show(8);
  EXPECT_TRUE(Shown(page->purchaseButton.Get()));
  EXPECT_FALSE(Shown(page->receiveAllButton.Get()));
  EXPECT_TRUE(page->discountGroup->activeSelf());
  EXPECT_EQ(page->milestoneLabel->text(), "W!attendance_day_reward");
  // The rows are counted only after some frames, as the list is not made at once.
  frames.Step(2);
  ASSERT_TRUE(page->List());
  EXPECT_EQ(page->List()->GetItemTotalCount(), 3);
  // No second Show here: the new product list alone must redraw the page that is already open.
  List(3, {1, 0, 0});
  EXPECT_FALSE(Shown(page->purchaseButton.Get()));
  EXPECT_TRUE(Shown(page->receiveAllButton.Get()));
  EXPECT_TRUE(page->receiveAllButton->interactable());
  EXPECT_TRUE(page->receiveAllNotice->activeSelf());
}

TEST_F(UICashShopPageAttendanceTest, CollectingAllShowsTheCollectableDaysAndAsksForThePageAgain) {
  // One day of each kind: day 1 can be collected, day 2 is conditional and day 3 is already
  // collected.
  List(3, {1, 3, 2});
  page->Show(8);
  page->OnClickReceiveAll();
  const auto sent = connector.SentOf<KVNF::cs_common_shop_receive_extra_reward_req>();
  ASSERT_EQ(sent.size(), 1u);
  // Context 1 marks collecting all; a single tapped day is sent with 0, as the next test checks.
  EXPECT_EQ(sent[0]->context(), 1);
  ASSERT_EQ(sent[0]->rewards_size(), 1);
  EXPECT_EQ(sent[0]->rewards(0).uid(), 71);
  // Counted before the answer arrives, so the extra request at the end can only come from handling
  // that answer.
  const std::size_t lists = connector.SentOf<KVNF::cs_common_shop_product_list_req>().size();
  KVNF::sc_common_shop_receive_extra_reward_res res;
  // The answer names no days, yet one reward is presented: the page has to work out from its own
  // records which days were collectable.
  res.set_context(1);
  manager.On_sc_common_shop_receive_extra_reward_res(AGENTTYPE::FIELD, 0, res);
  ASSERT_EQ(widgets.rewardItems.size(), 1u) << "the collectable day only, not the conditional or collected days";
  EXPECT_EQ(widgets.rewardItems[0]->Count(), 1);
  EXPECT_EQ(connector.SentOf<KVNF::cs_common_shop_product_list_req>().size(), lists + 1);
}

TEST_F(UICashShopPageAttendanceTest, ATappedCollectableDayIsCollectedAloneAndOthersAreNot) {
  List(3, {1, 0, 0});
  page->Show(8);
  frames.Step(2);
  ASSERT_TRUE(page->List() && page->List()->Get(0) && page->List()->Get(1));
  // Row 1 is day 2 with status 0. It is tapped first, so the empty check proves that this tap sent
  // nothing.
  page->List()->Get(1)->OnClickReward();
  EXPECT_TRUE(connector.SentOf<KVNF::cs_common_shop_receive_extra_reward_req>().empty());
  page->List()->Get(0)->OnClickReward();
  const auto sent = connector.SentOf<KVNF::cs_common_shop_receive_extra_reward_req>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]->context(), 0);
  ASSERT_EQ(sent[0]->rewards(0).condition_rewards_size(), 1);
  // The request carries the day's record id, 1, and not its row index, 0.
  EXPECT_EQ(sent[0]->rewards(0).condition_rewards(0), 1);
  KVNF::sc_common_shop_receive_extra_reward_res res;
  // Unlike the answer to collecting all, this one names the product and the day that were granted.
  KVNF::CommonShopExtraReward& entry = *res.add_rewards();
  entry.set_uid(71);
  entry.add_condition_rewards(1);
  manager.On_sc_common_shop_receive_extra_reward_res(AGENTTYPE::FIELD, 0, res);
  ASSERT_EQ(widgets.rewardItems.size(), 1u);
}

// Each day shows its first reward's icon in the shop's look with its
// tooltip; a tap on a collectable day's icon collects it instead, and the
// milestone shows the icon of its day's reward.
TEST_F(UICashShopPageAttendanceTest, TheDaysAndTheMilestoneShowTheirRewardIcons) {
  List(3, {1, 0, 0});
  page->Show(8);
  frames.Step(2);
  ASSERT_TRUE(page->List() && page->List()->Get(0) && page->List()->Get(1));
  for (int day = 0; day < 2; ++day) {
    SCOPED_TRACE(day);
    // The recorder keeps icons by scene object, so each row's own icon object is the key to what
    // was set on it.
    const RecordingItems::Icon& icon = items.icons[page->List()->Get(day)->rewardIcon.Get()];
    EXPECT_EQ(icon.key, 5001);
    EXPECT_EQ(icon.preset, static_cast<int>(InvenItemIconPreset::CashShop));
    EXPECT_TRUE(icon.useTooltip);
  }
  const RecordingItems::Icon& milestone = items.icons[page->milestoneIcon.Get()];
  EXPECT_EQ(milestone.key, 5001);
  EXPECT_TRUE(page->milestoneIcon->activeSelf());

  // Day 2 is not yet due: its icon plays the select sound and opens its tooltip.
  ASSERT_TRUE(items.icons[page->List()->Get(1)->rewardIcon.Get()].listener);
  // True lets the tooltip open. The check for no requests after it must come before day 1 is
  // tapped, which does send one.
  EXPECT_TRUE(items.icons[page->List()->Get(1)->rewardIcon.Get()].listener(true));
  EXPECT_TRUE(platform.Played("event:/se2d/ui/ui_select"));
  EXPECT_TRUE(connector.SentOf<KVNF::cs_common_shop_receive_extra_reward_req>().empty());
  // Day 1 can be collected: its icon collects and opens no tooltip.
  EXPECT_FALSE(items.icons[page->List()->Get(0)->rewardIcon.Get()].listener(true));
  // Exactly one request in total, so day 2's icon added none.
  EXPECT_EQ(connector.SentOf<KVNF::cs_common_shop_receive_extra_reward_req>().size(), 1u);
}

// Once its list is made the page's item tooltips open at its anchor.
TEST_F(UICashShopPageAttendanceTest, ThePagesTooltipsOpenAtItsAnchor) {
  // A second page is needed because the fixture's page has already run its first frames, and the
  // anchor has to be moved before that happens.
  engine::SceneObject* root = engine::SceneObject::CreateWith<engine::RectTransform>("Attendance2");
  UICashShopPageAttendance* other = UICashShopPageAttendance::BuildTemplate(*root);
  ASSERT_TRUE(other->tooltipAnchor);
  other->tooltipAnchor->SetPosition({12, 34, 0});
  // Drops the calls recorded while the fixture was set up, leaving only those of the frames
  // stepped next.
  tooltips.calls.clear();
  frames.Step(2);
  // The text stops after the y value, so the z value plays no part in the match.
  EXPECT_EQ(tooltips.Count("SetTooltipPosition(12,34,"), 1) << ::testing::PrintToString(tooltips.calls);
}

// A granted collection shows the queued item-gain messages through a day
// in view, and nothing through one that is hidden.
TEST_F(UICashShopPageAttendanceTest, ACollectionsEffectShowsTheQueuedItemMessagesOnAShownDay) {
  class Counted : public MirelGetItemMessage {
   public:
    // Holds a reference to the test's counter, which must outlive the queued message.
    explicit Counted(int& shown) : shown_(shown) {}
    void Show() override { ++shown_; }

   private:
    int& shown_;
  };
  // The message queue is shared through static calls, so it is reset at both ends to keep tests
  // from seeing each other's messages.
  MirelHelper::ResetForTests();
  List(3, {1, 0});
  page->Show(8);
  frames.Step(2);
  ASSERT_TRUE(page->List() && page->List()->Get(0));
  UICashShopPageAttendanceItem* day = page->List()->Get(0);
  int shown = 0;
  MirelHelper::PushDelayedItemMessage({std::make_shared<Counted>(shown)});
  day->sceneObject()->SetActive(false);
  // The hidden day must leave the message in the queue: the same single message is what the second
  // call shows, taking the count from 0 to 1.
  day->OnReceiveRewardEffect(71, 1);
  EXPECT_EQ(shown, 0);
  day->sceneObject()->SetActive(true);
  day->OnReceiveRewardEffect(71, 1);
  EXPECT_EQ(shown, 1);
  EXPECT_FALSE(day->claimedMark->activeSelf());
  MirelHelper::ResetForTests();
}

TEST_F(UICashShopPageAttendanceTest, TheBoardCoversAPageWithNothingToShow) {
  // No product has page -1, so the search finds nothing and the board covers.
  board->SetData(-1);
  EXPECT_TRUE(board->IsShown());
  EXPECT_EQ(board->conditionLabel->text(), "W!cashshop_default_desc");
  List(0, {0}, 71, 10);  // an attendance that cannot be bought
  board->SetData(8);
  EXPECT_TRUE(board->IsShown());
  // The same product with status 0 can be bought, so SetData hides the cover that status 10 had
  // put up.
  List(0, {0}, 71, 0);
  board->SetData(8);
  EXPECT_FALSE(board->IsShown());
  board->SetData(9);  // no product of that page
  EXPECT_TRUE(board->IsShown());
}

}  // namespace
