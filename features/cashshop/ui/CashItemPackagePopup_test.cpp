// The package popup: the quantity it allows, the price it shows against
// what is held, and what it does with a purchase's answer.
#include "features/cashshop/ui/CashItemPackagePopup.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/MirelPlayer.h"
#include "engine/core/SceneObject.h"
#include "features/cashshop/ui/testing/CashShopUiTestBed.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "features/cashshop/ui/UICashShopPageMonthlyItemReward.h"
#include "services/testing/RecordingTooltips.h"
#include "ui/framework/UIPopupManager.h"
#include "ui/hud/notice/MirelNoticeManager.h"

namespace {

// Drives a real popup against the shop manager and a small product table. SetUp loads the rows,
// feeds the manager a matching product list and builds the popup; each test then picks a product
// by uid with SetData. Purchase requests are read back from the connector and Answer plays the
// server's part. Holdings start empty, so a test that needs the player to pay calls Hold first.
class CashItemPackagePopupTest : public CashShopUiTestBed {
 protected:
  void SetUp() override {
    CashShopUiTestBed::SetUp();
    // The rows differ in the columns under test: 52 has an account limit, 53 and 60 a substitute
    // currency, 54 and 60 a price of 0, 55 and 60 a summon reward, 56 three reward columns, 57 and
    // 58 monthly values, and 59 is sold through the store. 51 is the plain product the others are
    // compared with.
    tables
        .Add("GameCashShopData", R"([
          {"uid": 51, "page": 6, "type": 1, "priceType": 101, "price": 100},
          {"uid": 52, "page": 6, "type": 1, "priceType": 101, "price": 100, "limitAccount": 1, "buyNum": 5},
          {"uid": 53, "page": 6, "type": 1, "priceType": 101, "price": 100, "substitute_priceType": 301},
          {"uid": 54, "page": 6, "type": 1, "priceType": 101, "price": 0},
          {"uid": 55, "page": 6, "type": 2, "priceType": 101, "price": 100,
           "giveType01": "cashshop_summon_reward", "itemDesc": "summon_desc"},
          {"uid": 56, "page": 6, "type": 1, "priceType": 101, "price": 100, "rewardItem_01": 7001,
           "rewardCount_01": 2, "rewardItem_02": 7002, "rewardCount_02": 3, "rewardItem_03": 7003,
           "rewardCount_03": 4},
          {"uid": 57, "page": 6, "type": 1, "type_purchase_popup": 4, "priceType": 101, "price": 100,
           "type_value01": 30, "type_value02": 1},
          {"uid": 58, "page": 6, "type": 4, "priceType": 101, "price": 100, "type_value01": 7},
          {"uid": 59, "page": 6, "type": 1, "InAppPurchase": 1, "priceType": 101, "price": 0},
          {"uid": 60, "page": 6, "type": 2, "priceType": 101, "price": 0, "substitute_priceType": 301,
           "giveType01": "cashshop_summon_reward"}])")
        .Add("GameItemData", R"([{"Key": 101, "stringIdx": "Gold", "icon": "gold"}])")
        .Open();
    KVNF::sc_common_shop_product_list_res res;
    res.set_shop_page(6);
    // Reward keys move up by 10 per product so that a test can tell whose record it sees: 56 gets
    // 6011 and 6012, 57 gets 6021 and 6022, 58 gets 6031 and 6032.
    for (int uid : {51, 52, 53, 54, 55, 56, 57, 58, 59, 60}) {
      KVNF::Client_Common_Shop_Product& p = *res.add_products();
      p.set_uid(uid);
      // Two rewards in each record beyond the first five products.
      for (int key : {6001, 6002})
        if (uid > 55 && uid < 59) p.add_reward_items()->mutable_item()->set_key(key + 10 * (uid - 55));
      // The server's figures for 52 are 2 while its row says buyNum 5, so a quantity of 2 can only
      // come from the server's record.
      p.mutable_limit_info()->set_status(uid == 52 ? 2 : 0);
      p.mutable_limit_info()->set_status_count(uid == 52 ? 2 : 0);
    }
    manager.On_sc_common_shop_product_list_res(AGENTTYPE::FIELD, 0, res);
    // BuildTemplate puts the popup component on this same root, which is why GetComponent finds it
    // there.
    engine::SceneObject* root = engine::SceneObject::CreateWith<engine::RectTransform>("Popup");
    CashItemPackagePopup::BuildTemplate(*root);
    popup = root->GetComponent<CashItemPackagePopup>();
  }
  void TearDown() override {
    // The holdings are static and outlive the fixture; left in place, they would make products
    // affordable in a later test that expects nothing held.
    MirelPlayer::ClearCommonItems();
    CashShopUiTestBed::TearDown();
  }
  // Sets the amount held of 101, the priceType of every row. It only writes the map, so a test
  // follows it with SetData or a click to make the popup read the new amount.
  void Hold(std::int64_t gold) { MirelPlayer::dicHaveCommonItem[101] = gold; }
  // Sends a purchase answer through the manager's handler. The tests use result 0 for success and
  // 2 for failure, and pass the product's own type column as type. The count is 1 whatever
  // quantity was requested.
  void Answer(int uid, int type, int result) {
    KVNF::sc_common_shop_purchase_res res;
    res.set_uid(uid);
    res.set_type(type);
    res.set_result(result);
    res.set_count(1);
    manager.On_sc_common_shop_purchase_res(AGENTTYPE::FIELD, 0, res);
  }
  bool BuyEnabled() const { return popup->buyButton->interactable(); }

  // Declared before tooltipsFace, which takes its address; members are destroyed in reverse order,
  // so the recorder outlives the face pointing at it.
  RecordingTooltips tooltips;
  ScopedFace<TooltipsFace> tooltipsFace{&tooltips};
  CashItemPackagePopup* popup = nullptr;
};

TEST_F(CashItemPackagePopupTest, TheQuantityIsCappedByTheLimitAndByWhatIsHeld) {
  popup->SetData(51);
  EXPECT_EQ(popup->MaxQuantity(), 999);
  // Nothing is held yet and the count still climbs to 999: the step buttons stop at the product's
  // limit, not at what the player can pay.
  for (int i = 0; i < 100; ++i) popup->OnClickTenPlus();
  EXPECT_EQ(popup->BuyCount(), 999);
  popup->OnClickMin();
  popup->OnClickMinus();
  EXPECT_EQ(popup->BuyCount(), 1);
  // The Max button does look at the holdings: 950 / 100 gives 9, with the remainder dropped. With
  // 50 held the division gives 0, and the count is kept at 1.
  Hold(950);
  popup->OnClickMax();
  EXPECT_EQ(popup->BuyCount(), 9);
  Hold(50);
  popup->OnClickMax();
  EXPECT_EQ(popup->BuyCount(), 1);
  popup->SetData(52);  // account-limited: what the server says is left
  EXPECT_EQ(popup->MaxQuantity(), 2);
  popup->OnClickTenPlus();
  EXPECT_EQ(popup->BuyCount(), 2);
}

TEST_F(CashItemPackagePopupTest, TooLittleHeldShowsTheTotalInRedAndOnlyASubstituteEnablesBuying) {
  popup->SetData(51);
  EXPECT_EQ(popup->needCostAmount->text(), "<color=#ff0000>100</color>");
  EXPECT_FALSE(BuyEnabled());
  // Still nothing held: the substitute currency enables the button, but the product does not count
  // as payable at once.
  popup->SetData(53);
  EXPECT_TRUE(BuyEnabled());
  EXPECT_FALSE(popup->IsImmediatePurchase());
  // SetData starts again from a quantity of 1, so one plus makes 2 and the total 200, which 300
  // covers.
  Hold(300);
  popup->SetData(51);
  popup->OnClickPlus();
  EXPECT_EQ(popup->needCostAmount->text(), "<color=#5E5E5E>200</color>");
  EXPECT_EQ(popup->ownCostAmount->text(), "300");
  EXPECT_TRUE(BuyEnabled());
}

// Each price redraw loads the currency icon for the two price rows; the
// popup gives back every load once it closes.
TEST_F(CashItemPackagePopupTest, TheCurrencyIconsAreGivenBackForEveryLoadWhenThePopupCloses) {
  Hold(300);
  popup->SetData(51);
  ASSERT_FALSE(assets.syncLoads.empty());
  const std::string icon = assets.syncLoads.front();
  popup->OnClickPlus();
  popup->OnClickPlus();
  const auto count = [&icon](const std::vector<std::string>& paths) {
    return std::count(paths.begin(), paths.end(), icon);
  };
  // SetData and two plus clicks make three draws of two rows each, so 6 loads. The second and
  // third draws each release the previous pair, which gives 4; the last pair stays loaded until
  // the popup is deactivated.
  EXPECT_EQ(count(assets.syncLoads), 6);
  EXPECT_EQ(count(assets.released), 4) << "a redraw gives back what the one before showed";
  popup->sceneObject()->SetActive(false);
  EXPECT_EQ(count(assets.released), 6);
}

// A price of 0 with nothing held is not enough: only a substitute currency
// enables buying, and a free summon pack is then not bought at once.
TEST_F(CashItemPackagePopupTest, AFreeProductWithNothingHeldNeedsASubstitute) {
  // Comparing 0 held with a price of 0 would pass as enough, so this pins the separate rule that
  // an empty holding never is.
  popup->SetData(54);
  EXPECT_EQ(popup->needCostAmount->text(), "<color=#ff0000>0</color>");
  EXPECT_FALSE(BuyEnabled());
  EXPECT_FALSE(popup->IsImmediatePurchase());
  popup->SetData(60);
  EXPECT_TRUE(BuyEnabled());
  EXPECT_FALSE(popup->IsImmediatePurchase());
  popup->Show();
  EXPECT_TRUE(connector.SentOf<KVNF::cs_common_shop_purchase_req>().empty());
  Hold(1);
  popup->SetData(54);
  EXPECT_EQ(popup->needCostAmount->text(), "<color=#5E5E5E>0</color>");
  EXPECT_TRUE(BuyEnabled());
  // This product is no summon pack, so the flag only tells that the player can pay; buying at once
  // from Show also needs a summon pack.
  EXPECT_TRUE(popup->IsImmediatePurchase());
}

TEST_F(CashItemPackagePopupTest, BuyingSendsTheQuantityAndASuccessClosesThePopupWithItsMessage) {
  Hold(500);
  popup->SetData(51);
  popup->Show();
  popup->OnClickPlus();
  popup->OnClickPlus();
  popup->OnClickBuy();
  const auto sent = connector.SentOf<KVNF::cs_common_shop_purchase_req>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]->uid(), 51);
  EXPECT_EQ(sent[0]->count(), 3);
  EXPECT_EQ(sent[0]->purchase_type(), 0);
  // Success first opens the reward panel, and the popup stays up until the panel's close callback
  // runs. Only then does it close and queue the message box.
  Answer(51, 1, 0);  // the reward panel comes first
  ASSERT_TRUE(widgets.rewardClose);
  EXPECT_TRUE(popup->IsShow());
  widgets.rewardClose();
  EXPECT_FALSE(popup->sceneObject()->activeSelf());
  ASSERT_FALSE(UIPopupManager::PreLoad().empty());
  EXPECT_EQ(UIPopupManager::PreLoad().back()->mainContents, "W!cash_ui_receiveSuccess");
  // Its second button opens the post box on the tab of bought items.
  const auto& box = UIPopupManager::PreLoad().back();
  EXPECT_EQ(box->neutralActionText, "W!btn_action17");
  ASSERT_TRUE(box->onNeutralAction);
  box->onNeutralAction();
  EXPECT_TRUE(chat.Has("OpenPostBoxPanelOnTab(1)")) << chat.calls.back();
}

TEST_F(CashItemPackagePopupTest, AnAffordableSummonPackBuysAtOnceHiddenAndAFailureShowsThePopupAgain) {
  // Exactly the price of one pack, so an equal amount is enough to buy at once.
  Hold(100);
  popup->SetData(55);
  popup->Show();
  EXPECT_TRUE(popup->IsHiddenMode());
  ASSERT_EQ(connector.SentOf<KVNF::cs_common_shop_purchase_req>().size(), 1u);
  // The failure brings the popup back, and the next purchase is made from the visible popup by its
  // button.
  Answer(55, 2, 2);
  EXPECT_FALSE(popup->IsHiddenMode());
  EXPECT_TRUE(popup->IsShow());
  popup->OnClickBuy();
  // Counted before the answer, so the comparison shows that a summon pack's success adds no
  // message box, unlike the plain product's.
  const std::size_t popups = UIPopupManager::PreLoad().size();
  Answer(55, 2, 0);
  EXPECT_FALSE(popup->sceneObject()->activeSelf());
  EXPECT_EQ(UIPopupManager::PreLoad().size(), popups);
}

TEST_F(CashItemPackagePopupTest, AProductTheShopNoLongerListsClosesThePopup) {
  // 99 is in neither the table nor the product list, so SetData closes the popup instead of
  // filling it.
  popup->SetData(99);
  EXPECT_FALSE(popup->sceneObject()->activeSelf());
}

TEST_F(CashItemPackagePopupTest, AnItemPackListsTheFirstRewardThenEachColumnItsRecordHolds) {
  popup->SetData(56);
  EXPECT_TRUE(popup->itemPackObj->activeSelf());
  EXPECT_FALSE(popup->monthlyItemPackObj->activeSelf());
  // Column 3 is set but the record lists only two rewards.
  const auto& entries = popup->RewardItems();
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].key, 7001);
  EXPECT_EQ(entries[0].count, 2);
  EXPECT_EQ(entries[1].key, 7002);
  EXPECT_EQ(entries[1].day, -1);
  // The two lists run in parallel but hold different keys: the entries carry the table's column
  // keys, 7001 and 7002, and these items come from the server's record.
  ASSERT_EQ(popup->RewardInvenItems().size(), 2u);
  EXPECT_EQ(popup->RewardInvenItems()[0].Key(), 6011);
  EXPECT_EQ(popup->RewardInvenItems()[1].Key(), 6012);
  ASSERT_NE(popup->ItemCommentList(), nullptr);
  ASSERT_NE(popup->RewardItemList(), nullptr);
  popup->SetData(51);  // no reward columns: an empty list
  EXPECT_TRUE(popup->RewardItems().empty());
}

TEST_F(CashItemPackagePopupTest, AMonthlyPackShowsItsDurationAndItsImmediateAndDailyRewards) {
  struct Case {
    int uid;
    const char* dailyText;
    int firstKey;
  };
  // 57 has type 1 like a plain pack but carries type_purchase_popup 4, while 58 has type 4 and no
  // such column; both must get the monthly layout, with their own daily text.
  for (const Case& c : {Case{57, "W!30days_fix_reward_days", 6021}, Case{58, "W!30days_daily_reward", 6031}}) {
    popup->SetData(c.uid);
    EXPECT_TRUE(popup->monthlyItemPackObj->activeSelf()) << c.uid;
    EXPECT_FALSE(popup->itemPackObj->activeSelf()) << c.uid;
    EXPECT_FALSE(popup->buyCountControls->activeSelf()) << c.uid;
    EXPECT_EQ(popup->rewardDurationDayText->text(), "W!30days_reward_days") << c.uid;
    EXPECT_EQ(popup->monthlyImmediatelyReward->descLabel->text(), "W!30days_direct_reward") << c.uid;
    EXPECT_EQ(popup->monthlyImmediatelyReward->Item().Key(), c.firstKey) << c.uid;
    EXPECT_EQ(popup->monthlyDailyReward->descLabel->text(), c.dailyText) << c.uid;
    // The record's order decides the roles: its first reward is the immediate one and its second
    // the daily one, for example 6021 and 6022 for product 57.
    EXPECT_EQ(popup->monthlyDailyReward->Item().Key(), c.firstKey + 1) << c.uid;
    EXPECT_TRUE(popup->RewardItems().empty()) << c.uid;
  }
}

TEST_F(CashItemPackagePopupTest, ASummonPackShowsItsIconAndDescriptionInsteadOfTheContents) {
  // Show is not called, so no purchase starts and the layout alone is checked.
  popup->SetData(55);
  EXPECT_TRUE(popup->summonPackObj->activeSelf());
  EXPECT_FALSE(popup->itemPackObj->activeSelf());
  EXPECT_EQ(popup->summonDescLabel->text(), "W!summon_desc");
  EXPECT_EQ(popup->needCostTitle->text(), "W!cashshop_need_count");
}

// A paid store purchase is told once the server grants it; a store failure
// is told once, with the store's reason.
TEST_F(CashItemPackagePopupTest, AStorePurchaseIsToldAsTheServerAnswersAndAStoreFailureOnceWithItsReason) {
  MirelCashShopManager::StoreResultCallback storeSide;
  // The buyer keeps the callback and returns true without finishing, so the test chooses when the
  // store reports. Each OnClickBuy replaces storeSide with the new purchase's callback.
  manager.SetStoreBuyer([&storeSide](const GameCashShopData&, MirelCashShopManager::StoreResultCallback onStore) {
    storeSide = std::move(onStore);
    return true;
  });
  popup->SetData(59);
  popup->Show();
  popup->OnClickBuy();
  ASSERT_TRUE(storeSide);
  storeSide({"pack_59", "paid", ""});
  EXPECT_TRUE(hud.topTexts.empty()) << "paid at the store is not granted yet";
  // The store took the payment but the server refuses the grant, so the failure is told here,
  // without a store reason.
  Answer(59, 1, 2);
  EXPECT_TRUE(hud.Has("OpenTopMessage(W!cash_ui_purchase_fail,3,6001)"));
  // Cleared so that the counts below cover the second purchase only.
  hud.topTexts.clear();
  popup->OnClickBuy();
  storeSide({"pack_59", "cancelled", "UserCancelled"});
  EXPECT_TRUE(hud.Has("OpenTopMessage(W!cash_ui_purchase_fail_error_code,3,6001)"));
  ASSERT_EQ(hud.topTexts.size(), 1u);
  // The server's failure for the cancelled purchase arrives after the store's reason was shown and
  // must stay silent.
  Answer(59, 1, 2);
  EXPECT_EQ(hud.topTexts.size(), 1u) << "no second message for the same purchase";
}

}  // namespace
