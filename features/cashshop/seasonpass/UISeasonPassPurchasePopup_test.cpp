// The season pass purchase popup: its cards from the season's products,
// when it closes by itself, and how a purchase and its answer go.
#include "features/cashshop/seasonpass/UISeasonPassPurchasePopup.h"

#include <gtest/gtest.h>

#include "core/MirelPlayer.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "features/cashshop/seasonpass/UICashShopSeasonPassPanel.h"
#include "features/cashshop/seasonpass/UISeasonPassPurchaseItem.h"
#include "features/cashshop/ui/UICashShopPurchaseItem.h"
#include "features/cashshop/ui/testing/CashShopUiTestBed.h"
#include "services/testing/RecordingTooltips.h"
#include "ui/framework/PopupDataContext.h"
#include "ui/framework/UIPopupManager.h"

namespace {

// The uids stand in the same order as the product rows in SetUp, whose types are 13, 8, 9, 10 and
// 11. Only the standard and the two premium passes become cards. The free track and the level
// product are listed as well, to prove that the popup leaves them out.
constexpr int kUISeasonPassPurchasePopupTestFree = 4001, kUISeasonPassPurchasePopupTestStandard = 4002, kUISeasonPassPurchasePopupTestPremium1 = 4003, kUISeasonPassPurchasePopupTestPremium2 = 4004, kUISeasonPassPurchasePopupTestLevels = 4005;
// Values for a product's limit status. A bought card keeps its look and shows the sold out mark,
// while status 10 dims the whole card. Both hide the purchase button.
constexpr int kUISeasonPassPurchasePopupTestOnSale = 0, kUISeasonPassPurchasePopupTestBought = 3, kUISeasonPassPurchasePopupTestSoldOut = 10;

// Fixture with one running season, a panel and an open popup. A test normally calls panel->Show,
// then List to deliver the products, then popup->SetData, because the popup builds its cards from
// what the manager holds at that moment.
class UISeasonPassPurchasePopupTest : public CashShopUiTestBed {
 protected:
  void SetUp() override {
    CashShopUiTestBed::SetUp();
    // The page row leads to season group 5 through pageTypeValue01, and the products share that
    // page and group. The prices pick the purchase path: 4002 and 4004 cost item 101, 4003 is
    // bought in the store, and 4004 alone has a substitute price, 2 of item 102 for each missing
    // 101. Only 4002 has giveType01, which separates the bag success from the post box success.
    tables
        .Add("GameCashCategoryData", R"([
          {"uniqueId": "SP_1", "key": 7, "page": 40, "pageName": "sp_page_40", "pageTypeValue01": 5}])")
        .Add("GameSeasonPassCategoryData", R"([
          {"seasonpassGroupKey": 5, "seasonpassOn": 1, "stringidx": "sp_title_5", "seasonQuestTab": "season_5"}])")
        .Add("GameSeasonPassExpData", R"([
          {"groupKey": 5, "needExps": [0, 100, 200, 0], "totalExp": 300, "startBonusLevel": 4}])")
        .Add("GameCashShopData", R"([
          {"uid": 4001, "page": 40, "type": 13, "seasonPassGroup": 5},
          {"uid": 4002, "page": 40, "type": 8, "seasonPassGroup": 5, "priceType": 101, "price": 150,
           "giveType01": "cashshop_reward_bag"},
          {"uid": 4003, "page": 40, "type": 9, "seasonPassGroup": 5, "InAppPurchase": 1, "ProductKey": 1},
          {"uid": 4004, "page": 40, "type": 10, "seasonPassGroup": 5, "priceType": 101, "price": 300,
           "substitute_priceType": 102, "substitute_price": 2, "substitute_link_page": 3},
          {"uid": 4005, "page": 40, "type": 11, "seasonPassGroup": 5, "priceType": 101, "price": 100}])")
        .Add("GameItemData", R"([{"Key": 101, "stringIdx": "Gold", "icon": "gold"},
                                 {"Key": 102, "stringIdx": "Gem", "icon": "gem"}])")
        .Open();
    // The panel must exist beside the popup, since a move to the post box has to close both.
    engine::SceneObject* panelRoot = engine::SceneObject::CreateWith<engine::RectTransform>("SeasonPass");
    UICashShopSeasonPassPanel::BuildTemplate(*panelRoot);
    panelRoot->SetActive(true);
    panel = panelRoot->GetComponent<UICashShopSeasonPassPanel>();
    engine::SceneObject* root = engine::SceneObject::CreateWith<engine::RectTransform>("PassPurchase");
    popup = UISeasonPassPurchasePopup::BuildTemplate(*root);
    root->SetActive(true);
  }
  // The held currency lives in static state of MirelPlayer, so amounts set by one test would carry
  // over into the next if they were not cleared here.
  void TearDown() override {
    MirelPlayer::ClearCommonItems();
    manager.Clear();
    CashShopUiTestBed::TearDown();
  }
  // The season's list in this order, with the statuses of the standard and
  // the two premium passes; the standard pass opens one item per level.
  void List(const std::vector<std::pair<int, int>>& products, int seasonStatus = 0) {
    KVNF::sc_common_shop_product_list_res res;
    res.set_shop_page(40);
    res.set_show_seasonpass_info(true);
    // Products are added in the order given, not sorted, so a test can place a premium pass before
    // or after the standard one.
    for (const auto& [uid, status] : products) {
      KVNF::Client_Common_Shop_Product& p = *res.add_products();
      p.set_uid(uid);
      p.mutable_limit_info()->set_status(status);
      // The first premium pass carries a reward of its own, which the popup keeps in
      // ExtraRewardList, apart from the level rewards.
      if (uid == kUISeasonPassPurchasePopupTestPremium1) p.add_reward_items()->mutable_item()->set_key(7001);
      if (uid != kUISeasonPassPurchasePopupTestStandard) continue;
      for (int id = 1; id <= 3; ++id) {
        KVNF::Client_Common_Shop_Condition_Reward& r = *p.add_condition_rewards();
        r.set_id(id);
        // Level 2 is marked as not displayed, so of the three level rewards only those with keys
        // 6001 and 6003 count in the popup.
        r.set_popup_display(id != 2);
        r.add_reward_items()->mutable_item()->set_key(6000 + id);
      }
    }
    // Season status 0 means a running season here, and the popup test for an ended one passes 2.
    KVNF::Client_Common_Shop_SeasonPass& s = *res.add_seasonpass_info();
    s.set_groupkey(5);
    s.set_status(seasonStatus);
    s.set_status_duration(3600);
    s.set_level(1);
    // The answer goes straight into the manager's handler, so a list arrives at once and without
    // any request having been sent.
    manager.On_sc_common_shop_product_list_res(AGENTTYPE::FIELD, 0, res);
  }
  // Pages of the product list requests sent so far, in sending order. Compare the size before and
  // after a step to see whether that step asked for a reload.
  std::vector<int> RequestedPages() const {
    std::vector<int> pages;
    for (const auto* req : connector.SentOf<KVNF::cs_common_shop_product_list_req>()) pages.push_back(req->shop_page());
    return pages;
  }

  RecordingTooltips tooltips;
  // Declared after tooltips because it points to it: members are destroyed in reverse order, so
  // the recorder outlives the face that uses it.
  ScopedFace<TooltipsFace> tooltipsFace{&tooltips};
  UICashShopSeasonPassPanel* panel = nullptr;
  UISeasonPassPurchasePopup* popup = nullptr;
};

TEST_F(UISeasonPassPurchasePopupTest, TheCloseAndBackgroundButtonsCloseWithTheWindowCloseSound) {
  for (const bool background : {false, true}) {
    SCOPED_TRACE(background);
    // Each pass builds its own popup, since the first click leaves its popup closed and the second
    // button needs an open one.
    engine::SceneObject* root = engine::SceneObject::CreateWith<engine::RectTransform>("PassPurchase");
    UISeasonPassPurchasePopup* shown = UISeasonPassPurchasePopup::BuildTemplate(*root);
    root->SetActive(true);
    // Emptied right before the click, so the exact comparison below sees only the sounds of that
    // click.
    platform.played.clear();
    (background ? shown->backgroundButton : shown->closeButton)->onClick.Invoke();
    EXPECT_TRUE(shown->IsClosed());
    EXPECT_EQ(platform.played, std::vector<std::string>{"event:/es2d/ui/UI_window_close"});
    engine::Object::DestroyImmediate(root);
  }
}

// The list order is 4001, 4004, 4002, 4003, 4005, yet the cards come out as 4002, 4003, 4004. List
// order still matters for the rewards: a premium pass takes over the standard pass's level rewards
// only if the standard pass was read before it. So 4003 gets two and 4004 gets none.
TEST_F(UISeasonPassPurchasePopupTest, TheCardsFollowUidOrderAndAPremiumListedBeforeTheStandardOpensNoLevelRewards) {
  panel->Show(-1);
  List({{kUISeasonPassPurchasePopupTestFree, kUISeasonPassPurchasePopupTestOnSale}, {kUISeasonPassPurchasePopupTestPremium2, kUISeasonPassPurchasePopupTestOnSale}, {kUISeasonPassPurchasePopupTestStandard, kUISeasonPassPurchasePopupTestOnSale}, {kUISeasonPassPurchasePopupTestPremium1, kUISeasonPassPurchasePopupTestOnSale}, {kUISeasonPassPurchasePopupTestLevels, kUISeasonPassPurchasePopupTestOnSale}});
  popup->SetData();
  ASSERT_FALSE(popup->IsClosed());
  const auto& products = popup->Products();
  ASSERT_EQ(products.size(), 3u);
  EXPECT_EQ(products[0].UID, kUISeasonPassPurchasePopupTestStandard);
  EXPECT_EQ(products[1].UID, kUISeasonPassPurchasePopupTestPremium1);
  EXPECT_EQ(products[2].UID, kUISeasonPassPurchasePopupTestPremium2);
  // The standard pass opens the rewards shown in the popup (levels 1 and 3).
  EXPECT_EQ(products[0].RewardList.size(), 2u);
  EXPECT_EQ(products[1].RewardList.size(), 2u) << "listed after the standard pass";
  EXPECT_TRUE(products[2].RewardList.empty()) << "listed before the standard pass";
  ASSERT_EQ(products[1].ExtraRewardList.size(), 1u);
  EXPECT_EQ(products[1].ExtraRewardList[0].Key(), 7001);
  UICashShopPurchaseItem* card = popup->Card(0)->row.Get();
  // The description joins two string keys with a carriage return and line feed, and the title
  // stays empty for this card.
  EXPECT_EQ(card->descLabel->text(), "W!seasonpass_01_desc\r\nW!seasonpass_09_desc");
  EXPECT_EQ(card->titleLabel->text(), "");
  EXPECT_TRUE(popup->timerObject->activeSelf());
}

TEST_F(UISeasonPassPurchasePopupTest, ACurrencyCardIsRedAndClosedUntilThePriceIsHeld) {
  panel->Show(-1);
  List({{kUISeasonPassPurchasePopupTestStandard, kUISeasonPassPurchasePopupTestOnSale}, {kUISeasonPassPurchasePopupTestPremium1, kUISeasonPassPurchasePopupTestOnSale}, {kUISeasonPassPurchasePopupTestPremium2, kUISeasonPassPurchasePopupTestOnSale}});
  // One short of the price of 150, the nearest amount that must still be refused. Holding exactly
  // 150 is enough.
  MirelPlayer::dicHaveCommonItem[101] = 149;
  popup->SetData();
  UICashShopPurchaseItem* card = popup->Card(0)->row.Get();
  EXPECT_EQ(card->priceLabel->text(), "<color=#ff0000>150</color>");
  EXPECT_FALSE(card->purchaseButton->interactable());
  MirelPlayer::dicHaveCommonItem[101] = 150;
  // The second SetData refreshes the popup after the amount has changed. The card pointer taken
  // earlier is read again, so the test also relies on the card being reused and not rebuilt.
  popup->SetData();
  EXPECT_EQ(card->priceLabel->text(), "<color=#FFFFFF>150</color>");
  EXPECT_TRUE(card->purchaseButton->interactable());
}

TEST_F(UISeasonPassPurchasePopupTest, ACardShowsItsStateBoughtOnSaleOrOffSale) {
  panel->Show(-1);
  // The cards follow uid order, so statuses 3, 10 and 0 land on cards 0, 1 and 2.
  List({{kUISeasonPassPurchasePopupTestStandard, kUISeasonPassPurchasePopupTestBought}, {kUISeasonPassPurchasePopupTestPremium1, kUISeasonPassPurchasePopupTestSoldOut}, {kUISeasonPassPurchasePopupTestPremium2, kUISeasonPassPurchasePopupTestOnSale}});
  popup->SetData();
  ASSERT_FALSE(popup->IsClosed());
  UISeasonPassPurchaseItem* bought = popup->Card(0);
  EXPECT_TRUE(bought->row->soldOut->activeSelf());
  EXPECT_FALSE(bought->row->purchaseButton->sceneObject()->activeSelf());
  // Dimming tells the two closed states apart: a bought card is not dimmed, one off sale is.
  EXPECT_FALSE(bought->dimming->activeSelf());
  UISeasonPassPurchaseItem* offSale = popup->Card(1);
  EXPECT_TRUE(offSale->dimming->activeSelf());
  EXPECT_FALSE(offSale->row->purchaseButton->sceneObject()->activeSelf());
  UISeasonPassPurchaseItem* onSale = popup->Card(2);
  EXPECT_FALSE(onSale->row->soldOut->activeSelf());
  EXPECT_TRUE(onSale->row->purchaseButton->sceneObject()->activeSelf());
  // The button reads "buy" above its price; a bought card reads sold out.
  ASSERT_TRUE(onSale->purchaseLabel);
  EXPECT_EQ(onSale->purchaseLabel->text(), "W!storeUI_buy");
  EXPECT_EQ(bought->row->soldOutCaption->text(), "W!cash_UI_productEnd");
}

TEST_F(UISeasonPassPurchasePopupTest, ItHidesWhenThePremiumPassIsOwnedOrNoSeasonRuns) {
  panel->Show(-1);
  // Owning the first premium pass is enough to close the popup, although the standard and the
  // second premium pass are still on sale.
  List({{kUISeasonPassPurchasePopupTestStandard, kUISeasonPassPurchasePopupTestOnSale}, {kUISeasonPassPurchasePopupTestPremium1, kUISeasonPassPurchasePopupTestBought}, {kUISeasonPassPurchasePopupTestPremium2, kUISeasonPassPurchasePopupTestOnSale}});
  popup->SetData();
  EXPECT_TRUE(popup->IsClosed());

  engine::SceneObject* again = engine::SceneObject::CreateWith<engine::RectTransform>("PassPurchase");
  UISeasonPassPurchasePopup* second = UISeasonPassPurchasePopup::BuildTemplate(*again);
  again->SetActive(true);
  // Every pass is on sale in this list, so only the season status of 2 can be what closes the
  // second popup.
  List({{kUISeasonPassPurchasePopupTestStandard, kUISeasonPassPurchasePopupTestOnSale}, {kUISeasonPassPurchasePopupTestPremium1, kUISeasonPassPurchasePopupTestOnSale}, {kUISeasonPassPurchasePopupTestPremium2, kUISeasonPassPurchasePopupTestOnSale}}, 2);
  second->SetData();
  EXPECT_TRUE(second->IsClosed()) << "the season has ended";
}

TEST_F(UISeasonPassPurchasePopupTest, ACurrencyPurchaseGoesToTheServerAndABagSuccessClosesAndReloadsTheSeason) {
  panel->Show(-1);
  List({{kUISeasonPassPurchasePopupTestStandard, kUISeasonPassPurchasePopupTestOnSale}, {kUISeasonPassPurchasePopupTestPremium1, kUISeasonPassPurchasePopupTestOnSale}, {kUISeasonPassPurchasePopupTestPremium2, kUISeasonPassPurchasePopupTestOnSale}});
  popup->SetData();
  // The gold arrives after SetData, so the purchase goes through only if the click reads the held
  // amount afresh and not the one the card was drawn with.
  MirelPlayer::dicHaveCommonItem[101] = 150;
  popup->Card(0)->row->purchaseButton->onClick.Invoke();
  const auto sent = connector.SentOf<KVNF::cs_common_shop_purchase_req>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]->uid(), kUISeasonPassPurchasePopupTestStandard);
  EXPECT_EQ(sent[0]->count(), 1);
  // Type 0 pays with the product's own currency; the substitute currency is sent as type 1.
  EXPECT_EQ(sent[0]->purchase_type(), 0);
  // Counted just before the answer, so that earlier list requests do not matter and exactly one
  // more proves the reload.
  const std::size_t lists = RequestedPages().size();
  AnswerPurchase(kUISeasonPassPurchasePopupTestStandard, 0);
  EXPECT_TRUE(popup->IsClosed());
  EXPECT_EQ(RequestedPages().size(), lists + 1);
  EXPECT_TRUE(hud.topTexts.empty()) << "a currency purchase needs no store message";
}

TEST_F(UISeasonPassPurchasePopupTest, APostBoxSuccessOffersTheMoveThereWhichClosesTheSeasonScreens) {
  panel->Show(-1);
  List({{kUISeasonPassPurchasePopupTestStandard, kUISeasonPassPurchasePopupTestOnSale}, {kUISeasonPassPurchasePopupTestPremium1, kUISeasonPassPurchasePopupTestOnSale}, {kUISeasonPassPurchasePopupTestPremium2, kUISeasonPassPurchasePopupTestOnSale}});
  popup->SetData();
  // Exactly the price of 4004, so the substitute offer stays out of the way.
  MirelPlayer::dicHaveCommonItem[101] = 300;
  // Calls the handler directly and not through the card's button, so the button's state plays no
  // part.
  popup->OnClickPurchaseItem(kUISeasonPassPurchasePopupTestPremium2);
  AnswerPurchase(kUISeasonPassPurchasePopupTestPremium2, 0);
  EXPECT_FALSE(popup->IsClosed()) << "it waits behind the message";
  ASSERT_FALSE(UIPopupManager::PreLoad().empty());
  // The newest waiting message is the last entry. The popup closes only when its neutral action
  // runs, not when the purchase succeeds.
  const PopupDataContext::Ptr box = UIPopupManager::PreLoad().back();
  EXPECT_EQ(box->mainContents, "W!cash_ui_receiveSuccess");
  EXPECT_EQ(box->neutralActionText, "W!btn_action17");
  ASSERT_TRUE(box->onNeutralAction);
  box->onNeutralAction();
  EXPECT_TRUE(popup->IsClosed());
  EXPECT_FALSE(panel->sceneObject()->activeSelf());
  EXPECT_TRUE(chat.Has("OpenPostBoxPanelAsContents(1)")) << "on the character posts";
}

TEST_F(UISeasonPassPurchasePopupTest, ShortOfTheCurrencyItOffersTheSubstituteOrTellsWhatIsMissing) {
  panel->Show(-1);
  List({{kUISeasonPassPurchasePopupTestStandard, kUISeasonPassPurchasePopupTestOnSale}, {kUISeasonPassPurchasePopupTestPremium1, kUISeasonPassPurchasePopupTestOnSale}, {kUISeasonPassPurchasePopupTestPremium2, kUISeasonPassPurchasePopupTestOnSale}});
  popup->SetData();
  // With 100 gold the standard pass is 50 short. It has no substitute price, so only a message
  // about the missing currency can follow.
  MirelPlayer::dicHaveCommonItem[101] = 100;
  popup->OnClickPurchaseItem(kUISeasonPassPurchasePopupTestStandard);
  EXPECT_TRUE(hud.Has("ShowLeftMessage(W!cash_ui_lackOfWhat,0,0)")) << hud.calls.back();
  // 200 short of the second premium pass at 2 gems each.
  items.itemCounts[102] = 400;
  popup->OnClickPurchaseItem(kUISeasonPassPurchasePopupTestPremium2);
  ASSERT_FALSE(UIPopupManager::PreLoad().empty());
  const PopupDataContext::Ptr offer = UIPopupManager::PreLoad().back();
  ASSERT_TRUE(offer->onPositiveAction);
  offer->onPositiveAction();
  const auto sent = connector.SentOf<KVNF::cs_common_shop_purchase_req>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]->uid(), kUISeasonPassPurchasePopupTestPremium2);
  EXPECT_EQ(sent[0]->purchase_type(), 1);
  // One gem below the 400 needed, so the popup offers the move to the substitute's page instead of
  // the exchange.
  items.itemCounts[102] = 399;
  popup->OnClickPurchaseItem(kUISeasonPassPurchasePopupTestPremium2);
  const PopupDataContext::Ptr move = UIPopupManager::PreLoad().back();
  EXPECT_EQ(move->mainContents, "W!substitute_link_page_popup_desc");
}

// A paid store purchase is not yet granted: nothing is told until the
// server answers, and a store failure is told once with its reason.
TEST_F(UISeasonPassPurchasePopupTest, AStorePurchaseIsToldOnlyAsTheServerAnswersAndAStoreFailureOnceWithItsReason) {
  panel->Show(-1);
  List({{kUISeasonPassPurchasePopupTestStandard, kUISeasonPassPurchasePopupTestOnSale}, {kUISeasonPassPurchasePopupTestPremium1, kUISeasonPassPurchasePopupTestOnSale}, {kUISeasonPassPurchasePopupTestPremium2, kUISeasonPassPurchasePopupTestOnSale}});
  popup->SetData();
  // Holds the store's callback so that the test decides when the store answers. The buyer lambda
  // captures it by reference and fills it again on each purchase.
  MirelCashShopManager::StoreResultCallback storeSide;
  manager.SetStoreBuyer([&storeSide](const GameCashShopData&, MirelCashShopManager::StoreResultCallback onStore) {
    storeSide = std::move(onStore);
    return true;
  });
  popup->OnClickPurchaseItem(kUISeasonPassPurchasePopupTestPremium1);
  ASSERT_TRUE(storeSide);
  // The third field is empty for a paid purchase and carries the reason for a failed one.
  storeSide({"pass_premium", "paid", ""});
  EXPECT_TRUE(hud.topTexts.empty()) << "paid at the store is not granted yet";
  AnswerPurchase(kUISeasonPassPurchasePopupTestPremium1, 0);
  EXPECT_TRUE(hud.Has("OpenTopMessage(W!cash_ui_purchase_success,3,6001)"));

  engine::SceneObject* again = engine::SceneObject::CreateWith<engine::RectTransform>("PassPurchase");
  UISeasonPassPurchasePopup* second = UISeasonPassPurchasePopup::BuildTemplate(*again);
  again->SetActive(true);
  second->SetData();
  // The success message of the first purchase must go, or the count of one below would include it.
  hud.topTexts.clear();
  second->OnClickPurchaseItem(kUISeasonPassPurchasePopupTestPremium1);
  storeSide({"pass_premium", "cancelled", "UserCancelled"});
  EXPECT_TRUE(hud.Has("OpenTopMessage(W!cash_ui_purchase_fail_error_code,3,6001)"));
  ASSERT_EQ(hud.topTexts.size(), 1u);
  // The server's refusal arrives after the store's failure was already told. It may close the
  // popup but must not add a second message.
  AnswerPurchase(kUISeasonPassPurchasePopupTestPremium1, 2);
  EXPECT_EQ(hud.topTexts.size(), 1u) << "no second message for the same purchase";
  EXPECT_TRUE(second->IsClosed());
}

}  // namespace
