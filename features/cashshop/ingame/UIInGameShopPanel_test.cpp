// The NPC shop panel: its tabs and requests, the list it builds from the
// server's answer, its countdowns and the goods a purchase changed.
#include "features/cashshop/ingame/UIInGameShopPanel.h"

#include <gtest/gtest.h>

#include "data/rows/GameShopItemData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "features/cashshop/ingame/UIShopProductListItem.h"
#include "features/cashshop/ingame/testing/InGameShopTestBed.h"
#include "net/connector/records/player_reports.pb.h"
#include "net/session/MirelNetowrkEventReceiver.h"
#include "ui/framework/UIPopupManager.h"

namespace {

class UIInGameShopPanelTest : public InGameShopTestBed {
 protected:
  void SetUp() override {
    InGameShopTestBed::SetUp();
    engine::SceneObject* root = engine::SceneObject::CreateWith<engine::RectTransform>("Shop");
    UIInGameShopPanel::BuildTemplate(*root);
    panel = root->GetComponent<UIInGameShopPanel>();
  }
  void Open(int forcedTab) {
    panel->OnShow(nullptr, {std::any(std::string("shop_potion")), std::any(3), std::any(std::int64_t{77}),
                            std::any(forcedTab)});
  }
  std::vector<const KVNF::cs_shop_check_item_list_req*> Asked() {
    return connector.SentOf<KVNF::cs_shop_check_item_list_req>();
  }
  static KVNF::Shop_item Good(int uid, int remained = 0) {
    KVNF::Shop_item item;
    item.set_uid(uid);
    item.set_remained_sec(remained);
    return item;
  }
  bool Answer(const std::vector<KVNF::Shop_item>& goods, int season = 0, int seasonSeconds = 0) {
    KVNF::sc_shop_check_item_list_res res;
    res.set_shopkey(Asked().back()->shopkey());
    for (const KVNF::Shop_item& g : goods) *res.add_item_list() = g;
    res.set_season_num(season);
    res.set_season_remained_sec(seasonSeconds);
    return MirelNetowrkEventReceiver::ApplyEvent(Asked().back()->context(), res);
  }
  std::vector<int> ListedUids() const {
    std::vector<int> out;
    for (UIShopProductListItem* row : panel->Rows()) out.push_back(row->ShopItemData()->uid);
    return out;
  }

  UIInGameShopPanel* panel = nullptr;
};

TEST_F(UIInGameShopPanelTest, OpeningTellsTheServerAndAsksForTheForcedTabOfTheShop) {
  struct Case {
    int forced;
    std::string key;
  };
  for (const Case& c : {Case{0, "shop_potion_1"}, Case{1, "shop_potion_1"}, Case{2, "shop_potion_2"},
                        Case{9, "shop_potion_2"}}) {
    Open(c.forced);
    ASSERT_FALSE(Asked().empty());
    EXPECT_EQ(Asked().back()->shopkey(), c.key) << c.forced;
    EXPECT_EQ(Asked().back()->shoptype(), 4);
    EXPECT_EQ(Asked().back()->contents_value(), 3);
  }
  const auto pushes = connector.SentOf<KVNF::cs_ui_interaction_push>();
  ASSERT_FALSE(pushes.empty());
  EXPECT_EQ(pushes[0]->ui_tagid(), "shop");
  EXPECT_EQ(pushes[0]->event_type(), 0);
  EXPECT_EQ(pushes[0]->event_str(), "shop_potion");
  EXPECT_EQ(panel->ActorInstanceID(), 77);
}

TEST_F(UIInGameShopPanelTest, AnotherTabIsAskedForAtOnceAndTheShownTabNotAgain) {
  Open(0);
  const std::size_t first = Asked().size();
  panel->SelectTab(0);
  EXPECT_EQ(Asked().size(), first);
  panel->SelectTab(1);
  ASSERT_EQ(Asked().size(), first + 1);  // within the 2 s lock: a tab is always asked for
  EXPECT_EQ(Asked().back()->shopkey(), "shop_potion_2");
  EXPECT_EQ(panel->CurrentSelectedTab(), 1);
}

TEST_F(UIInGameShopPanelTest, TheListShowsTheGoodsWithRowsInTheirOrderOnceTheirRewardsAreKnown) {
  Open(0);
  ASSERT_TRUE(Answer({Good(11), Good(12), Good(13), Good(999)}));
  // Good 12 gives reward 900, not known yet: the list waits for it.
  const auto asked = connector.SentOf<KVNF::cs_reward_info_req>();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0]->reward_key(0), 900);
  EXPECT_TRUE(ListedUids().empty());
  KVNF::sc_reward_info_res rewards;
  KVNF::RewardInfo* info = rewards.add_reward();
  info->set_key(900);
  info->add_item()->mutable_item()->set_key(kPotion);
  ASSERT_TRUE(MirelNetowrkEventReceiver::ApplyEvent(asked[0]->context(), rewards));
  EXPECT_EQ(ListedUids(), (std::vector<int>{12, 11, 13}));
  ASSERT_NE(panel->Rows()[0]->ShopInvenItemData(), nullptr);
  EXPECT_EQ(panel->Rows()[0]->ShopInvenItemData()->Key(), kPotion);
  // The reward is known now: the next answer lists at once.
  panel->SelectTab(1);
  ASSERT_TRUE(Answer({Good(21), Good(12)}));
  EXPECT_EQ(connector.SentOf<KVNF::cs_reward_info_req>().size(), 1u);
  EXPECT_EQ(ListedUids(), (std::vector<int>{12, 21}));
}

TEST_F(UIInGameShopPanelTest, ALongListRecyclesItsRowsAsItScrolls) {
  Open(2);
  std::vector<KVNF::Shop_item> goods;
  for (int uid = 41; uid <= 52; ++uid) goods.push_back(Good(uid));
  ASSERT_TRUE(Answer(goods));
  ASSERT_NE(panel->List(), nullptr);
  EXPECT_EQ(panel->List()->GetItemTotalCount(), 12);
  const std::size_t cells = panel->List()->GetPhysicsArray().size();
  EXPECT_LT(cells, 12u) << "only the rows in view and one more line are made";
  ASSERT_FALSE(ListedUids().empty());
  EXPECT_EQ(ListedUids().front(), 41);
  panel->List()->SetContentsPosition(11);
  ASSERT_FALSE(ListedUids().empty());
  EXPECT_EQ(ListedUids().back(), 52) << "the last good is bound to a recycled row";
  EXPECT_EQ(panel->List()->GetPhysicsArray().size(), cells);
  // A new answer starts the list at its first good again.
  panel->SelectTab(0);
  ASSERT_TRUE(Answer(goods));
  EXPECT_EQ(ListedUids().front(), 41);
}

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

TEST_F(UIInGameShopPanelTest, ANewSeasonOfTheSameShopShowsTheRenewalPopupButTheFirstAnswerDoesNot) {
  Open(0);
  ASSERT_TRUE(Answer({Good(11)}, 1, 90000));
  EXPECT_TRUE(UIPopupManager::PreLoad().empty());
  EXPECT_TRUE(panel->seasonPanel->activeSelf());
  AdvanceTo(1.0f);
  EXPECT_EQ(panel->SeasonText(), "W!shop_season_RemainingTime\r\nW!comn_RemainingTime_Day W!comn_RemainingTime_OnlyHour");
  panel->SendShopCheckItemListRequest(true);
  ASSERT_TRUE(Answer({Good(11)}, 1, 80000));
  EXPECT_TRUE(UIPopupManager::PreLoad().empty());
  panel->SendShopCheckItemListRequest(true);
  ASSERT_TRUE(Answer({Good(11)}, 2, 0));
  ASSERT_EQ(UIPopupManager::PreLoad().size(), 1u);
  EXPECT_EQ(UIPopupManager::PreLoad().back()->mainContents, "W!shop_season_renewal_popupText");
  EXPECT_FALSE(panel->seasonPanel->activeSelf());
}

TEST_F(UIInGameShopPanelTest, APurchaseMergesTheChangedGoodsKeepingTheirCountdowns) {
  SetGold(1000);
  Open(0);
  ASSERT_TRUE(Answer({Good(11, 50), Good(13)}));
  KVNF::sc_shop_purchase_res res;
  KVNF::Shop_item changed = Good(11);
  changed.set_cur_buy_num(3);
  *res.add_update_check_item() = changed;
  *res.add_update_check_item() = Good(21);
  panel->OnSuccessedItemPurchase(res);
  ASSERT_EQ(panel->ShopItems().size(), 3u);
  EXPECT_EQ(panel->ShopItems()[0].cur_buy_num(), 3);
  EXPECT_EQ(panel->ShopItems()[0].remained_sec(), 50);
  EXPECT_EQ(panel->ShopItems()[2].uid(), 21);
}

TEST_F(UIInGameShopPanelTest, SelectingARowMarksItAndOpensTheTooltipOfItsReward) {
  Open(0);
  ASSERT_TRUE(Answer({Good(11), Good(13)}));
  UIShopProductListItem* row = panel->Rows()[1];
  row->toggle->SetIsOn(true);
  EXPECT_TRUE(row->checkMark->activeSelf());
  EXPECT_FALSE(panel->Rows()[0]->checkMark->activeSelf());
  EXPECT_TRUE(tooltips.Has("ShowItemSummary(5001)")) << ::testing::PrintToString(tooltips.calls);
}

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
