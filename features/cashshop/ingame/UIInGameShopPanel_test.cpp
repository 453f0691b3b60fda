// The NPC shop panel: its tabs and requests and the list it builds from the
// server's answer.
#include "features/cashshop/ingame/UIInGameShopPanel.h"

#include <gtest/gtest.h>

#include "engine/ui/Outline.h"

#include "engine/ui/GridLayoutGroup.h"

#include "data/rows/GameShopItemData.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "features/cashshop/ingame/InGameShopAnswers.h"
#include "features/cashshop/ingame/UIShopProductListItem.h"
#include "features/cashshop/ingame/testing/UIInGameShopPanelTest.h"
#include "net/connector/records/player_reports.pb.h"
#include "net/connector/records/RecordRegistry.h"
#include "net/session/MirelNetowrkEventReceiver.h"
#include "net/session/MirelNetwork.h"
#include "ui/framework/UIPopupManager.h"
#include "ui/widgets/topbar/ShowUIContentsParam.h"
#include "ui/framework/UIThrobber.h"
#include "util/MirelTimerEvent.h"

namespace {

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

TEST_F(UIInGameShopPanelTest, HidingClosesTheTooltipsAtOnceAndTheRestOfThePanelAfterTheHideDelay) {
  const auto closings = [this] {
    int n = 0;
    for (const auto* push : connector.SentOf<KVNF::cs_ui_interaction_push>()) n += push->event_type() == 1;
    return n;
  };
  Open(0);
  ShowUIContentsParam* entry = ShowUIContentsParam::Pop("shop");
  panel->OnHide(entry);
  EXPECT_EQ(tooltips.Count("HideAllTooltip"), 1);
  entry->Hide(false);
  AdvanceTo(0.3f);
  EXPECT_TRUE(panel->viewWindow->activeSelf());
  EXPECT_EQ(closings(), 0);
  AdvanceTo(0.5f);
  EXPECT_FALSE(panel->viewWindow->activeSelf());
  EXPECT_EQ(closings(), 1);

  // Shown again before its hide event, the panel stays shown.
  Open(0);
  entry = ShowUIContentsParam::Pop("shop");
  panel->OnHide(entry);
  entry->Hide(false);
  Open(0);
  AdvanceTo(2.0f);
  EXPECT_TRUE(panel->viewWindow->activeSelf());
  EXPECT_EQ(closings(), 1);
  ShowUIContentsParam::ClearPool();
}

TEST_F(UIInGameShopPanelTest, TheGoodsRequestIsBusyUntilItsAnswerArrives) {
  const auto busy = [] { return MirelTimerEvent::IsPlaying(UIThrobber::MaxShowTimeHash()); };
  Open(0);
  ASSERT_FALSE(Asked().empty());
  EXPECT_TRUE(busy());
  KVNF::sc_shop_check_item_list_res res;
  res.set_context(Asked().back()->context());
  res.set_shopkey(Asked().back()->shopkey());
  InGameShopAnswers answers;
  answers.On_sc_shop_check_item_list_res(AGENTTYPE::FIELD, 0, res);
  EXPECT_FALSE(busy());
}

// The shop's tabs share the tab panel's width; the selected tab's caption
// loses its outline and gets it back when another tab is chosen.
TEST_F(UIInGameShopPanelTest, TheTabsShareThePanelsWidthAndOnlyTheSelectedCaptionHasNoOutline) {
  Open(0);
  ASSERT_TRUE(panel->tabGrid);
  EXPECT_FLOAT_EQ(panel->tabGrid->cellSize().x, 780.0f / 2.0f);
  const auto outlined = [this](int tab) { return panel->categoryTabs[static_cast<std::size_t>(tab)].outline->enabled(); };
  EXPECT_FALSE(outlined(0));
  EXPECT_TRUE(outlined(1));
  panel->SelectTab(1);
  EXPECT_TRUE(outlined(0));
  EXPECT_FALSE(outlined(1));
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
  // The panel hears every reward answer while enabled, whoever asked.
  ResultData packet;
  packet.agentEvent = AGENTEVENT::RECVPACKET;
  packet.msg = std::make_shared<KVNF::sc_reward_info_res>(rewards);
  packet.msgid = RecordRegistry::MessageIdOf(rewards).value();
  ASSERT_TRUE(MirelNetwork::RecvPacket(AGENTTYPE::FIELD, packet));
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

// Each part of the window stands in a place of its own: the title beside
// the season's time, the tabs under them, the list under the tabs.
TEST_F(UIInGameShopPanelTest, TheTitleTheSeasonTheTabsAndTheListEachHaveTheirOwnPlace) {
  Open(0);
  ASSERT_TRUE(Answer({Good(11)}, 1, 3600));
  frames.Step();
  ASSERT_TRUE(panel->seasonPanel->activeSelf());
  EXPECT_EQ(engine::testing::UiTestScene::OverlappingParts({
                {"title", panel->titleLabel->sceneObject()},
                {"season", panel->seasonPanel.Get()},
                {"tabs", panel->tabGrid->sceneObject()},
                {"list", panel->listArea->sceneObject()},
            }),
            "");
}

// On a screen canvas each shown tab, and a row of the list, takes a tap at
// its centre: nothing of the window lies over them.
TEST_F(UIInGameShopPanelTest, EachShownTabAndARowTakeTheTapAtTheirCentre) {
  using engine::testing::UiTestScene;
  UiTestScene::MakeEventSystem();
  engine::Canvas* screen = UiTestScene::MakeCanvas("Screen");
  panel->transform()->SetParent(screen->transform(), false);
  Open(0);
  ASSERT_TRUE(Answer({Good(11), Good(13)}));
  AdvanceTo(1.0f);  // past the opening slide
  frames.Step();
  for (int i = 0; i < 2; ++i) {
    const UIInGameShopPanel::TabSlot& tab = panel->categoryTabs[static_cast<std::size_t>(i)];
    EXPECT_EQ(UiTestScene::TakerAtCentreOf(tab.object.Get()), tab.object.Get()) << "tab " << i;
  }
  ASSERT_FALSE(panel->Rows().empty());
  UIShopProductListItem* row = panel->Rows()[0];
  EXPECT_NE(UiTestScene::TakerAtCentreOf(row->sceneObject()), nullptr);
}

}  // namespace
