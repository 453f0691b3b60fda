// The season pass screen: its tabs, what the status board and the buttons
// show for the season's state, and its claims.
#include "features/cashshop/seasonpass/UICashShopSeasonPassPanel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Slider.h"
#include "features/cashshop/seasonpass/UICashShopSeasonPassItem.h"
#include "features/cashshop/seasonpass/UISeasonPassLevelPurchasePopup.h"
#include "features/cashshop/ui/testing/CashShopUiTestBed.h"
#include "services/testing/RecordingTooltips.h"

namespace {

using Info = SeasonPassInfo;
constexpr int kUICashShopSeasonPassPanelTestFree = 4001, kUICashShopSeasonPassPanelTestStandard = 4002, kUICashShopSeasonPassPanelTestPremium1 = 4003, kUICashShopSeasonPassPanelTestPremium2 = 4004, kUICashShopSeasonPassPanelTestLevels = 4005;
// Limit statuses as the server sends them: on sale, bought, sold out, time over.
constexpr int kUICashShopSeasonPassPanelTestOnSale = 0, kUICashShopSeasonPassPanelTestBought = 3, kUICashShopSeasonPassPanelTestSoldOut = 10, kTimeOver = 14;

class UICashShopSeasonPassPanelTest : public CashShopUiTestBed {
 protected:
  RecordingTooltips tooltips;
  ScopedFace<TooltipsFace> tooltipsFace{&tooltips};
  void SetUp() override {
    CashShopUiTestBed::SetUp();
    tables
        .Add("GameCashCategoryData", R"([
          {"uniqueId": "SP_1", "key": 7, "page": 40, "pageName": "sp_page_40", "pageTypeValue01": 5},
          {"uniqueId": "SP_2", "key": 7, "page": 41, "pageName": "sp_page_41", "pageTypeValue01": 6},
          {"uniqueId": "SP_3", "key": 7, "page": 42, "pageName": "sp_page_42", "pageTypeValue01": 7}])")
        .Add("GameSeasonPassCategoryData", R"([
          {"seasonpassGroupKey": 5, "seasonpassOn": 1, "stringidx": "sp_title_5", "seasonQuestTab": "season_5"},
          {"seasonpassGroupKey": 6, "seasonpassOn": 1, "stringidx": "sp_title_6"},
          {"seasonpassGroupKey": 7, "seasonpassOn": 1, "stringidx": "sp_title_7"}])")
        .Add("GameSeasonPassExpData", R"([
          {"groupKey": 5, "needExps": [0, 100, 200, 0], "totalExp": 300, "startBonusLevel": 4}])")
        .Add("GameCashShopData", R"([
          {"uid": 4001, "page": 40, "type": 13, "seasonPassGroup": 5},
          {"uid": 4002, "page": 40, "type": 8, "seasonPassGroup": 5},
          {"uid": 4003, "page": 40, "type": 9, "seasonPassGroup": 5},
          {"uid": 4004, "page": 40, "type": 10, "seasonPassGroup": 5},
          {"uid": 4005, "page": 40, "type": 11, "seasonPassGroup": 5, "priceType": 101, "price": 100}])")
        .Add("GameItemData", R"([{"Key": 101, "stringIdx": "Gold", "icon": "UI/Icons/gold"}])")
        .Open();
    engine::SceneObject* root = engine::SceneObject::CreateWith<engine::RectTransform>("SeasonPass");
    panel = UICashShopSeasonPassPanel::BuildTemplate(*root);
    root->SetActive(true);
  }
  // A shown level purchase popup filled from the season's record.
  UISeasonPassLevelPurchasePopup* OpenLevelPopup(const SeasonPassInfo& info) {
    levelPopupRoot = engine::SceneObject::CreateWith<engine::RectTransform>("LevelPurchase");
    UISeasonPassLevelPurchasePopup* popup = UISeasonPassLevelPurchasePopup::BuildTemplate(*levelPopupRoot);
    levelPopupRoot->SetActive(true);
    popup->SetData(info);
    return popup;
  }
  void TearDown() override {
    if (levelPopupRoot) engine::SceneObject::Destroy(levelPopupRoot);
    manager.Clear();
    CashShopUiTestBed::TearDown();
  }
  // A product list of page 40: the pass products with their statuses, the
  // free and the standard track with a reward per level of that status, and
  // the season's state.
  void List(int standard, int premium1, int premium2, int levels, int rewardStatus = 0, int level = 2,
            int seasonStatus = 0) {
    KVNF::sc_common_shop_product_list_res res;
    res.set_shop_page(40);
    res.set_show_seasonpass_info(true);
    for (const auto& [uid, status] : std::vector<std::pair<int, int>>{
             {kUICashShopSeasonPassPanelTestFree, kUICashShopSeasonPassPanelTestOnSale}, {kUICashShopSeasonPassPanelTestStandard, standard}, {kUICashShopSeasonPassPanelTestPremium1, premium1}, {kUICashShopSeasonPassPanelTestPremium2, premium2}, {kUICashShopSeasonPassPanelTestLevels, levels}}) {
      KVNF::Client_Common_Shop_Product& p = *res.add_products();
      p.set_uid(uid);
      p.mutable_limit_info()->set_status(status);
      if (uid != kUICashShopSeasonPassPanelTestFree && uid != kUICashShopSeasonPassPanelTestStandard) continue;
      for (int id = 1; id <= 4; ++id) {
        KVNF::Client_Common_Shop_Condition_Reward& r = *p.add_condition_rewards();
        r.set_id(id);
        r.set_status(id < level ? rewardStatus : 0);
        r.add_reward_items()->mutable_item()->set_key(uid * 10 + id);
        r.mutable_reward_items(0)->mutable_item()->set_count(1);
      }
    }
    KVNF::Client_Common_Shop_SeasonPass& s = *res.add_seasonpass_info();
    s.set_groupkey(5);
    s.set_status(seasonStatus);
    s.set_status_duration(3600);
    s.set_level(level);
    s.set_exp(40);
    manager.On_sc_common_shop_product_list_res(AGENTTYPE::FIELD, 0, res);
  }
  void Claimed(int context, int result) {
    KVNF::sc_common_shop_receive_extra_reward_res res;
    res.set_context(context);
    res.set_result(result);
    manager.On_sc_common_shop_receive_extra_reward_res(AGENTTYPE::FIELD, 0, res);
  }
  std::vector<int> RequestedPages() const {
    std::vector<int> pages;
    for (const auto* req : connector.SentOf<KVNF::cs_common_shop_product_list_req>()) pages.push_back(req->shop_page());
    return pages;
  }
  static bool Shown(engine::Button* button) { return button && button->sceneObject()->activeSelf(); }

  UICashShopSeasonPassPanel* panel = nullptr;
  engine::SceneObject* levelPopupRoot = nullptr;
};

TEST_F(UICashShopSeasonPassPanelTest, ShowSelectsTheTabOfThePageOrTheFirstAndReselectingSendsNothing) {
  panel->Show(42);
  EXPECT_EQ(panel->CurrentTabIndex(), 2);
  EXPECT_EQ(RequestedPages().back(), 42);
  panel->Show(99);
  EXPECT_EQ(panel->CurrentTabIndex(), 0);
  EXPECT_EQ(RequestedPages().back(), 40);
  const std::size_t sent = RequestedPages().size();
  panel->OnClickTab(0, false);
  panel->Show(-1);
  EXPECT_EQ(RequestedPages().size(), sent);
}

TEST_F(UICashShopSeasonPassPanelTest, TheBoardShowsTheLevelExperienceAndTrackOfTheAnswer) {
  panel->Show(-1);
  EXPECT_FALSE(panel->IsDataReady());
  EXPECT_FALSE(panel->statusBoard->activeSelf());
  List(kUICashShopSeasonPassPanelTestOnSale, kUICashShopSeasonPassPanelTestOnSale, kUICashShopSeasonPassPanelTestOnSale, kUICashShopSeasonPassPanelTestOnSale);
  EXPECT_TRUE(panel->IsDataReady());
  EXPECT_TRUE(panel->statusBoard->activeSelf());
  EXPECT_EQ(panel->titleLabel->text(), "W!sp_title_5");
  EXPECT_EQ(panel->levelLabel->text(), "2");
  EXPECT_EQ(panel->expLabel->text(), "40 / 200");
  EXPECT_FLOAT_EQ(panel->gaugeFill, 0.2f);
  ASSERT_EQ(panel->Cells().size(), 4u);
  EXPECT_EQ(panel->Cells()[0]->Level(), 1);
  EXPECT_TRUE(panel->Cells()[1]->selectMark->activeSelf());
  EXPECT_FALSE(panel->Cells()[0]->selectMark->activeSelf());
  // Not bought: the paid slots are locked.
  EXPECT_TRUE(panel->Cells()[0]->paidLock->activeSelf());
  List(kUICashShopSeasonPassPanelTestOnSale, kUICashShopSeasonPassPanelTestOnSale, kUICashShopSeasonPassPanelTestOnSale, kUICashShopSeasonPassPanelTestOnSale, 0, 4);
  EXPECT_EQ(panel->expLabel->text(), "-");
}

TEST_F(UICashShopSeasonPassPanelTest, ThePassButtonFollowsWhatIsBoughtAndOnSale) {
  panel->Show(-1);
  struct Case { int standard, premium1, premium2; bool shown; const char* caption; bool timeOver; };
  for (const Case& c : {Case{kUICashShopSeasonPassPanelTestOnSale, kUICashShopSeasonPassPanelTestOnSale, kUICashShopSeasonPassPanelTestOnSale, true, "W!seasonpasss_buypass", false},
                        Case{kUICashShopSeasonPassPanelTestBought, kUICashShopSeasonPassPanelTestSoldOut, kUICashShopSeasonPassPanelTestOnSale, true, "W!seasonpass_buypremium", false},
                        Case{kUICashShopSeasonPassPanelTestBought, kUICashShopSeasonPassPanelTestSoldOut, kUICashShopSeasonPassPanelTestSoldOut, false, "", false},
                        Case{kUICashShopSeasonPassPanelTestOnSale, kUICashShopSeasonPassPanelTestOnSale, kTimeOver, false, "", true}}) {
    List(c.standard, c.premium1, c.premium2, kUICashShopSeasonPassPanelTestOnSale);
    SCOPED_TRACE(c.caption);
    EXPECT_EQ(Shown(panel->buyPassButton.Get()), c.shown);
    if (c.shown) EXPECT_EQ(panel->buyPassCaption->text(), c.caption);
    EXPECT_EQ(panel->timeOverMark->activeSelf(), c.timeOver);
  }
}

TEST_F(UICashShopSeasonPassPanelTest, TheLevelButtonShowsBelowTheLastBuyableLevel) {
  panel->Show(-1);
  List(kUICashShopSeasonPassPanelTestOnSale, kUICashShopSeasonPassPanelTestOnSale, kUICashShopSeasonPassPanelTestOnSale, kUICashShopSeasonPassPanelTestOnSale, 0, 2);
  EXPECT_TRUE(Shown(panel->buyLevelButton.Get()));
  List(kUICashShopSeasonPassPanelTestOnSale, kUICashShopSeasonPassPanelTestOnSale, kUICashShopSeasonPassPanelTestOnSale, kUICashShopSeasonPassPanelTestOnSale, 0, 3);
  EXPECT_FALSE(Shown(panel->buyLevelButton.Get()));
  List(kUICashShopSeasonPassPanelTestOnSale, kUICashShopSeasonPassPanelTestOnSale, kUICashShopSeasonPassPanelTestOnSale, kUICashShopSeasonPassPanelTestSoldOut, 0, 2);
  EXPECT_FALSE(Shown(panel->buyLevelButton.Get()));
}

TEST_F(UICashShopSeasonPassPanelTest, BeforeTheFirstAnswerClaimsSendNothing) {
  panel->Show(-1);
  panel->OnClickLevelRewardItem(kUICashShopSeasonPassPanelTestFree, 1);
  panel->OnClickReceiveAll();
  EXPECT_TRUE(connector.SentOf<KVNF::cs_common_shop_receive_extra_reward_req>().empty());
}

TEST_F(UICashShopSeasonPassPanelTest, ASingleClaimAsksForThatLevelAndShowsItsMessageOnSuccessOnly) {
  panel->Show(-1);
  List(kUICashShopSeasonPassPanelTestOnSale, kUICashShopSeasonPassPanelTestOnSale, kUICashShopSeasonPassPanelTestOnSale, kUICashShopSeasonPassPanelTestOnSale, 1, 3);
  std::vector<std::pair<int, int>> raised;
  panel->RegistRecieveRewardEvent([&raised](int uid, int level) { raised.emplace_back(uid, level); });
  // The free reward of level 1 can be taken: its slot claims it.
  panel->Cells()[0]->freeButton->onClick.Invoke();
  const auto sent = connector.SentOf<KVNF::cs_common_shop_receive_extra_reward_req>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]->context(), 0);
  ASSERT_EQ(sent[0]->rewards_size(), 1);
  EXPECT_EQ(sent[0]->rewards(0).uid(), kUICashShopSeasonPassPanelTestFree);
  EXPECT_EQ(sent[0]->rewards(0).condition_rewards(0), 1);
  const std::size_t lists = RequestedPages().size();
  Claimed(0, 4);
  EXPECT_TRUE(raised.empty());
  EXPECT_EQ(RequestedPages().size(), lists);
  panel->OnClickLevelRewardItem(kUICashShopSeasonPassPanelTestFree, 1);
  Claimed(0, 0);
  EXPECT_EQ(raised, (std::vector<std::pair<int, int>>{{kUICashShopSeasonPassPanelTestFree, 1}}));
  EXPECT_TRUE(hud.Has("OpenTopMessage(W!comn_get_reward,3,100)"));
  EXPECT_EQ(RequestedPages().size(), lists + 1);
}

TEST_F(UICashShopSeasonPassPanelTest, ReceiveAllAsksForTheFreeAndBoughtTracksAndShowsEveryClaimableItem) {
  panel->Show(-1);
  List(kUICashShopSeasonPassPanelTestBought, kUICashShopSeasonPassPanelTestSoldOut, kUICashShopSeasonPassPanelTestSoldOut, kUICashShopSeasonPassPanelTestOnSale, 1, 3);
  EXPECT_TRUE(panel->receiveAllButton->interactable());
  panel->OnClickReceiveAll();
  const auto sent = connector.SentOf<KVNF::cs_common_shop_receive_extra_reward_req>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]->context(), 1);
  ASSERT_EQ(sent[0]->rewards_size(), 2);
  EXPECT_EQ(sent[0]->rewards(0).uid(), kUICashShopSeasonPassPanelTestFree);
  EXPECT_EQ(sent[0]->rewards(1).uid(), kUICashShopSeasonPassPanelTestStandard);
  Claimed(1, 0);
  // Levels 1 and 2 of both tracks.
  EXPECT_EQ(widgets.rewardItems.size(), 4u);
  EXPECT_EQ(widgets.rewardTitle, "W!seasonpass_allreward");
}

TEST_F(UICashShopSeasonPassPanelTest, TheConditionBoardExplainsAnEndedOrComingSeason) {
  panel->Show(-1);
  List(kUICashShopSeasonPassPanelTestOnSale, kUICashShopSeasonPassPanelTestOnSale, kUICashShopSeasonPassPanelTestOnSale, kUICashShopSeasonPassPanelTestOnSale, 0, 2, 3);
  EXPECT_TRUE(panel->conditionRoot->activeSelf());
  EXPECT_EQ(panel->conditionLabel->text(), "W!seasonpass_14_desc");
  const std::size_t lists = RequestedPages().size();
  panel->conditionOk->onClick.Invoke();
  EXPECT_EQ(RequestedPages().size(), lists + 1);
  List(kUICashShopSeasonPassPanelTestOnSale, kUICashShopSeasonPassPanelTestOnSale, kUICashShopSeasonPassPanelTestOnSale, kUICashShopSeasonPassPanelTestOnSale, 0, 2, 2);
  EXPECT_EQ(panel->conditionLabel->text(), "W!seasonpass_02_desc");
  panel->conditionOk->onClick.Invoke();
  EXPECT_FALSE(panel->sceneObject()->activeSelf());
}

}  // namespace

namespace {

TEST_F(UICashShopSeasonPassPanelTest, TheLevelPopupSellsFromTheNextLevelToTheLastBeforeTheBonusAtTheUnitPrice) {
  panel->Show(-1);
  List(kUICashShopSeasonPassPanelTestOnSale, kUICashShopSeasonPassPanelTestOnSale, kUICashShopSeasonPassPanelTestOnSale, kUICashShopSeasonPassPanelTestOnSale, 0, 1);
  engine::SceneObject* root = engine::SceneObject::CreateWith<engine::RectTransform>("LevelPurchase");
  UISeasonPassLevelPurchasePopup* popup = UISeasonPassLevelPurchasePopup::BuildTemplate(*root);
  ASSERT_NE(panel->CurSeasonPassInfo(), nullptr);
  popup->SetData(*panel->CurSeasonPassInfo());
  EXPECT_EQ(popup->MinLevel(), 2);
  EXPECT_EQ(popup->MaxLevel(), 3);
  EXPECT_EQ(popup->BuyCount(), 1);
  items.haveInvenItemCounts[101] = 199;
  popup->SetSelectLevel(3);
  EXPECT_EQ(popup->BuyCount(), 2);
  EXPECT_EQ(popup->TotalPrice(), 200);
  EXPECT_EQ(popup->priceLabel->text(), "<color=#ff0000>200</color>");
  EXPECT_TRUE(popup->shortageLabel->sceneObject()->activeSelf());
  EXPECT_FALSE(popup->buyButton->interactable());
  popup->SetSelectLevel(1);
  EXPECT_EQ(popup->SelectedLevel(), 3);
  // Levels 2 and 3 of the free track open; the pass is not bought.
  EXPECT_EQ(popup->RewardPreview().size(), 2u);
  items.haveInvenItemCounts[101] = 200;
  popup->SetSelectLevel(3);
  EXPECT_TRUE(popup->buyButton->interactable());
  popup->OnClickBuy();
  const auto sent = connector.SentOf<KVNF::cs_common_shop_purchase_req>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]->uid(), kUICashShopSeasonPassPanelTestLevels);
  EXPECT_EQ(sent[0]->count(), 2);
  engine::SceneObject::Destroy(root);
}

}  // namespace

namespace {

TEST_F(UICashShopSeasonPassPanelTest, ASingleClaimPlaysTheCollectEffectOverTheClaimedSlotForItsDuration) {
  panel->Show(-1);
  List(kUICashShopSeasonPassPanelTestOnSale, kUICashShopSeasonPassPanelTestOnSale, kUICashShopSeasonPassPanelTestOnSale, kUICashShopSeasonPassPanelTestOnSale, 1, 3);
  panel->OnClickLevelRewardItem(kUICashShopSeasonPassPanelTestFree, 1);
  Claimed(0, 0);
  EXPECT_EQ(panel->ShowingEffects(), 1) << "the free slot of level 1 only";
  EXPECT_NE(std::find(platform.played.begin(), platform.played.end(), "event:/se2d/ui/ui_collect_register"),
            platform.played.end());
  frames.StepSeconds(panel->effectDuration + 0.2);
  EXPECT_EQ(panel->ShowingEffects(), 0);
  // A claim of a level the track does not show plays nothing.
  panel->OnClickLevelRewardItem(kUICashShopSeasonPassPanelTestFree, 9);
  Claimed(0, 0);
  EXPECT_EQ(panel->ShowingEffects(), 0);
}

// A season of 30 buyable levels, at level 1.
SeasonPassInfo LongSeason() {
  SeasonPassInfo info;
  info.StartBonusLevel = 31;
  info.Condition = SeasonPassInfo::ConditionData{};
  info.Condition->Status = SeasonPassInfo::SeasonPassStatus::Start;
  info.Condition->CurLevel = 1;
  info.ProductDataList.push_back({kUICashShopSeasonPassPanelTestLevels, SeasonPassInfo::ProductType::SEASON_PASS_LEVEL_EXP,
                                  SeasonPassInfo::ProductStatus::Buy_Available});
  for (int level = 1; level <= 33; ++level) info.FindOrAddLevel(level).IsBonusLevel = level >= 31;
  return info;
}

TEST_F(UICashShopSeasonPassPanelTest, TheLevelSliderSelectsTheLevelUnderItHeldToTheBuyableLevels) {
  const SeasonPassInfo info = LongSeason();
  UISeasonPassLevelPurchasePopup* popup = OpenLevelPopup(info);
  ASSERT_NE(popup->levelSlider, nullptr);
  EXPECT_EQ(popup->levelSlider->minValue(), 1.0f) << "the slider runs from 1";
  EXPECT_EQ(popup->levelSlider->maxValue(), 30.0f);
  EXPECT_EQ(popup->levelSlider->value(), 2.0f);
  popup->levelSlider->SetValue(12);
  EXPECT_EQ(popup->SelectedLevel(), 12);
  EXPECT_EQ(popup->BuyCount(), 11);
  EXPECT_EQ(popup->smallDescLabel->text(), "W!seasonpass_buylevel_fluid");
  // Below the first buyable level the slider selects that level and stands on it.
  popup->levelSlider->SetValue(1);
  EXPECT_EQ(popup->SelectedLevel(), 2);
  EXPECT_EQ(popup->levelSlider->value(), 2.0f);
  // The buttons move the slider with the selection.
  popup->OnPressStep(1);
  popup->OnReleaseStep(1);
  EXPECT_EQ(popup->levelSlider->value(), 3.0f);
}

TEST_F(UICashShopSeasonPassPanelTest, TheLevelPopupShowsTheCurrencyIconAndThePreviewAsIcons) {
  panel->Show(-1);
  List(kUICashShopSeasonPassPanelTestOnSale, kUICashShopSeasonPassPanelTestOnSale, kUICashShopSeasonPassPanelTestOnSale, kUICashShopSeasonPassPanelTestOnSale, 0, 1);
  UISeasonPassLevelPurchasePopup* popup = OpenLevelPopup(*panel->CurSeasonPassInfo());
  ASSERT_FALSE(assets.pending.empty());
  EXPECT_EQ(assets.pending.back().path, "UI/Icons/gold.png");
  EXPECT_TRUE(popup->currencyIcon->sceneObject()->activeSelf());
  frames.Step(2);
  ASSERT_NE(popup->RewardList(), nullptr) << "the icon list is made a frame after the popup starts";
  EXPECT_EQ(popup->RewardList()->GetItemTotalCount(), 1);
  popup->SetSelectLevel(3);
  EXPECT_EQ(popup->RewardList()->GetItemTotalCount(), 2) << "the icons follow the preview";
  // An icon picked plays the select sound and lets its tooltip open.
  UICashShopPageMissionItemReward* icon = popup->RewardList()->Get(0);
  ASSERT_TRUE(icon && icon->icon);
  const auto& listener = items.icons[icon->icon.Get()].listener;
  ASSERT_TRUE(listener);
  EXPECT_TRUE(listener(true));
  EXPECT_EQ(platform.played.back(), "event:/se2d/ui/ui_select");
}


TEST_F(UICashShopSeasonPassPanelTest, HoldingPlusStepsOnceWaitsThenRunsFasterUpToTheLastLevel) {
  const SeasonPassInfo info = LongSeason();
  engine::SceneObject* root = engine::SceneObject::CreateWith<engine::RectTransform>("LevelPurchase");
  UISeasonPassLevelPurchasePopup* popup = UISeasonPassLevelPurchasePopup::BuildTemplate(*root);
  root->SetActive(true);
  popup->SetData(info);
  ASSERT_EQ(popup->MinLevel(), 2);
  ASSERT_EQ(popup->MaxLevel(), 30);
  frames.SetFrameDelta(0.1);
  popup->OnPressStep(1);
  EXPECT_EQ(popup->SelectedLevel(), 3) << "one step at once";
  frames.Step(4);
  EXPECT_EQ(popup->SelectedLevel(), 3) << "nothing before the wait is over";
  // Then a level a frame, more as the button stays held.
  std::vector<int> steps;
  for (int i = 0; i < 10; ++i) {
    const int before = popup->SelectedLevel();
    frames.Step();
    if (popup->SelectedLevel() != before || !steps.empty()) steps.push_back(popup->SelectedLevel() - before);
  }
  ASSERT_GE(steps.size(), 6u);
  EXPECT_EQ(steps[0], 1);
  EXPECT_EQ(steps[1], 1);
  EXPECT_TRUE(std::is_sorted(steps.begin(), steps.end())) << "the run never slows";
  EXPECT_GE(steps.back(), 2);
  frames.Step(100);
  EXPECT_EQ(popup->SelectedLevel(), 30);
  EXPECT_FALSE(popup->IsHeld(1)) << "the run ends at the last level";
  popup->OnReleaseStep(1);
  // Minus let go at once steps once only.
  popup->OnPressStep(-1);
  popup->OnReleaseStep(-1);
  frames.Step(20);
  EXPECT_EQ(popup->SelectedLevel(), 29);
  EXPECT_EQ(popup->BuyCount(), 28);
  engine::SceneObject::Destroy(root);
}

TEST_F(UICashShopSeasonPassPanelTest, ShortOfTheLevelCurrencyTheSubstituteCanPayAndASuccessReloadsTheSeason) {
  panel->Show(-1);
  List(kUICashShopSeasonPassPanelTestOnSale, kUICashShopSeasonPassPanelTestOnSale, kUICashShopSeasonPassPanelTestOnSale, kUICashShopSeasonPassPanelTestOnSale, 0, 1);
  engine::SceneObject* root = engine::SceneObject::CreateWith<engine::RectTransform>("LevelPurchase");
  UISeasonPassLevelPurchasePopup* popup = UISeasonPassLevelPurchasePopup::BuildTemplate(*root);
  root->SetActive(true);
  popup->SetData(*panel->CurSeasonPassInfo());
  items.haveInvenItemCounts[101] = 10;
  popup->OnClickBuy();
  EXPECT_TRUE(hud.Has("ShowLeftMessage(W!cash_ui_lackOfWhat,0,0)"));
  EXPECT_TRUE(connector.SentOf<KVNF::cs_common_shop_purchase_req>().empty());
  items.haveInvenItemCounts[101] = 100;
  popup->OnClickBuy();
  ASSERT_EQ(connector.SentOf<KVNF::cs_common_shop_purchase_req>().size(), 1u);
  const std::size_t lists = RequestedPages().size();
  AnswerPurchase(kUICashShopSeasonPassPanelTestLevels, 0);
  EXPECT_EQ(RequestedPages().size(), lists + 1);
  engine::SceneObject::Destroy(root);
}

}  // namespace
