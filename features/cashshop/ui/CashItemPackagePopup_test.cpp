// The package popup: the quantity it allows, the price it shows against
// what is held, and what it does with a purchase's answer.
#include "features/cashshop/ui/CashItemPackagePopup.h"

#include <gtest/gtest.h>

#include "core/MirelPlayer.h"
#include "engine/core/SceneObject.h"
#include "features/cashshop/ui/testing/CashShopUiTestBed.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "ui/framework/UIPopupManager.h"
#include "ui/hud/notice/MirelNoticeManager.h"

namespace {

class CashItemPackagePopupTest : public CashShopUiTestBed {
 protected:
  void SetUp() override {
    CashShopUiTestBed::SetUp();
    tables
        .Add("GameCashShopData", R"([
          {"uid": 51, "page": 6, "type": 1, "priceType": 101, "price": 100},
          {"uid": 52, "page": 6, "type": 1, "priceType": 101, "price": 100, "limitAccount": 1, "buyNum": 5},
          {"uid": 53, "page": 6, "type": 1, "priceType": 101, "price": 100, "substitute_priceType": 301},
          {"uid": 54, "page": 6, "type": 1, "priceType": 101, "price": 0},
          {"uid": 55, "page": 6, "type": 2, "priceType": 101, "price": 100,
           "giveType01": "cashshop_summon_reward"}])")
        .Add("GameItemData", R"([{"Key": 101, "stringIdx": "Gold", "icon": "gold"}])")
        .Open();
    KVNF::sc_common_shop_product_list_res res;
    res.set_shop_page(6);
    for (int uid : {51, 52, 53, 54, 55}) {
      KVNF::Client_Common_Shop_Product& p = *res.add_products();
      p.set_uid(uid);
      p.mutable_limit_info()->set_status(uid == 52 ? 2 : 0);
      p.mutable_limit_info()->set_status_count(uid == 52 ? 2 : 0);
    }
    manager.On_sc_common_shop_product_list_res(AGENTTYPE::FIELD, 0, res);
    engine::SceneObject* root = engine::SceneObject::CreateWith<engine::RectTransform>("Popup");
    CashItemPackagePopup::BuildTemplate(*root);
    popup = root->GetComponent<CashItemPackagePopup>();
  }
  void TearDown() override {
    MirelPlayer::ClearCommonItems();
    CashShopUiTestBed::TearDown();
  }
  void Hold(std::int64_t gold) { MirelPlayer::dicHaveCommonItem[101] = gold; }
  void Answer(int uid, int type, int result) {
    KVNF::sc_common_shop_purchase_res res;
    res.set_uid(uid);
    res.set_type(type);
    res.set_result(result);
    res.set_count(1);
    manager.On_sc_common_shop_purchase_res(AGENTTYPE::FIELD, 0, res);
  }
  bool BuyEnabled() const { return popup->buyButton->interactable(); }

  CashItemPackagePopup* popup = nullptr;
};

TEST_F(CashItemPackagePopupTest, TheQuantityIsCappedByTheLimitAndByWhatIsHeld) {
  popup->SetData(51);
  EXPECT_EQ(popup->MaxQuantity(), 999);
  for (int i = 0; i < 100; ++i) popup->OnClickTenPlus();
  EXPECT_EQ(popup->BuyCount(), 999);
  popup->OnClickMin();
  popup->OnClickMinus();
  EXPECT_EQ(popup->BuyCount(), 1);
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
  popup->SetData(53);
  EXPECT_TRUE(BuyEnabled());
  EXPECT_FALSE(popup->IsImmediatePurchase());
  Hold(300);
  popup->SetData(51);
  popup->OnClickPlus();
  EXPECT_EQ(popup->needCostAmount->text(), "<color=#5E5E5E>200</color>");
  EXPECT_EQ(popup->ownCostAmount->text(), "300");
  EXPECT_TRUE(BuyEnabled());
}

TEST_F(CashItemPackagePopupTest, AFreeProductCanBeTakenWithNothingHeld) {
  popup->SetData(54);
  EXPECT_TRUE(BuyEnabled());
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
  Answer(51, 1, 0);  // the reward panel comes first
  ASSERT_TRUE(widgets.rewardClose);
  EXPECT_TRUE(popup->IsShow());
  widgets.rewardClose();
  EXPECT_FALSE(popup->sceneObject()->activeSelf());
  ASSERT_FALSE(UIPopupManager::PreLoad().empty());
  EXPECT_EQ(UIPopupManager::PreLoad().back()->mainContents, "W!cash_ui_receiveSuccess");
}

TEST_F(CashItemPackagePopupTest, AnAffordableSummonPackBuysAtOnceHiddenAndAFailureShowsThePopupAgain) {
  Hold(100);
  popup->SetData(55);
  popup->Show();
  EXPECT_TRUE(popup->IsHiddenMode());
  ASSERT_EQ(connector.SentOf<KVNF::cs_common_shop_purchase_req>().size(), 1u);
  Answer(55, 2, 2);
  EXPECT_FALSE(popup->IsHiddenMode());
  EXPECT_TRUE(popup->IsShow());
  popup->OnClickBuy();
  const std::size_t popups = UIPopupManager::PreLoad().size();
  Answer(55, 2, 0);
  EXPECT_FALSE(popup->sceneObject()->activeSelf());
  EXPECT_EQ(UIPopupManager::PreLoad().size(), popups);
}

TEST_F(CashItemPackagePopupTest, AProductTheShopNoLongerListsClosesThePopup) {
  popup->SetData(99);
  EXPECT_FALSE(popup->sceneObject()->activeSelf());
}

}  // namespace
