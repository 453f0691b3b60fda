// A good's row: its buttons, limit and lock, and what it does with the
// server's purchase answer.
#include "features/cashshop/ingame/UIShopProductListItem.h"

#include <gtest/gtest.h>

#include "data/rows/GameShopItemData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "features/cashshop/ingame/InGameShopPurchase.h"
#include "features/cashshop/ingame/InGameShopState.h"
#include "features/cashshop/ingame/testing/InGameShopTestBed.h"

namespace {

// Holds one row built from its own template. The row starts unbound, so a test calls Bind or
// SetData before it reads a label or a button.
class UIShopProductListItemTest : public InGameShopTestBed {
 protected:
  void SetUp() override {
    InGameShopTestBed::SetUp();
    engine::SceneObject* root = engine::SceneObject::CreateWith<engine::RectTransform>("Row");
    UIShopProductListItem::BuildTemplate(*root);
    row = root->GetComponent<UIShopProductListItem>();
    // Counts how often the shared shop state reports a successful purchase; a test reads the count
    // in merged.
    InGameShopState::getDefault()->PurchaseSucceeded.Add([this](const KVNF::sc_shop_purchase_res&) { ++merged; });
  }
  // The handler added in SetUp captures this fixture, so the shared state is released here, while
  // the fixture still exists and before the bed is torn down.
  void TearDown() override {
    InGameShopState::ReleaseDefault();
    InGameShopTestBed::TearDown();
  }
  // Binds the row as position 0 for actor 77, without an inventory item. The cur argument is the
  // number already bought, so good 11 with its limit of 3 has 3 - cur purchases left. Rebinding
  // the same row is allowed, and several tests do so to change only the server's state.
  void Bind(int uid, int status, int cur) {
    KVNF::Shop_item detail;
    detail.set_uid(uid);
    detail.set_status(status);
    detail.set_cur_buy_num(cur);
    row->SetData(77, GameShopItemData::Find(uid), detail, 0, nullptr);
  }
  static KVNF::InvenItem Item(int key, int count) {
    KVNF::InvenItem item;
    item.mutable_item()->set_key(key);
    item.mutable_item()->set_count(count);
    return item;
  }

  UIShopProductListItem* row = nullptr;
  int merged = 0;
};

// Both price tags show the currency's icon; binding again and destroying
// the row give the sprites back.
TEST_F(UIShopProductListItemTest, ThePriceTagsShowTheCurrencyIcon) {
  Bind(11, 0, 0);
  ASSERT_EQ(row->currencyIcons.size(), 2u);
  for (const auto& icon : row->currencyIcons) EXPECT_NE(icon->sprite(), nullptr);
  // Counted after the first bind, so earlier releases don't matter. The second bind gives back two
  // sprites (before + 2) and destroying the row gives back the two it then holds (before + 4).
  const std::size_t before = assets.released.size();
  Bind(11, 0, 1);
  EXPECT_EQ(assets.released.size(), before + 2);
  engine::Object::DestroyImmediate(row->sceneObject());
  // The row died with its scene object, so the pointer is cleared to keep later code from using
  // it.
  row = nullptr;
  EXPECT_EQ(assets.released.size(), before + 4);
}

// A step names a product row by its position in the list: a row bound again
// for another position answers only for the new one.
TEST_F(UIShopProductListItemTest, ATutorialStepFindsTheRowByThePositionItShowsNow) {
  KVNF::Shop_item detail;
  detail.set_uid(11);
  row->SetData(77, GameShopItemData::Find(11), detail, 0, nullptr);
  // SetData counts positions from 0 and the tutorial lookup from 1. After this call the row at
  // index 2 is found as 3, and its former index 0, looked up as 1, finds nothing.
  row->SetData(77, GameShopItemData::Find(11), detail, 2, nullptr);
  EXPECT_EQ(tutorials.FindTarget(UIShopProductListItem::kTutorialTag, 3), row->sceneObject());
  EXPECT_EQ(tutorials.FindTarget(UIShopProductListItem::kTutorialTag, 1), nullptr);
}

TEST_F(UIShopProductListItemTest, ASoldOutGoodShowsTheRedLimitAndNoBuyButtonWhateverIsOwned) {
  // Far more than the price of 10, so the purchase limit alone decides the first half of the test.
  SetGold(100000);
  // Three bought of three leaves 3 - 3 = 0, and the zero is drawn in red. With one bought the
  // label is a plain 2/3.
  Bind(11, 0, 3);
  EXPECT_EQ(row->limitLabel->text(), "<color=#DB4040>0</color>/3");
  EXPECT_FALSE(row->IsBuyable());
  EXPECT_TRUE(row->disabledBuy->activeSelf());
  EXPECT_FALSE(row->multiBuyButton->interactable());
  Bind(11, 0, 1);
  EXPECT_EQ(row->limitLabel->text(), "2/3");
  EXPECT_TRUE(row->IsBuyable());
  // One below the price while two purchases remain, so only the price can block the button. The
  // row is not bound again; the explicit refresh makes it look at the held amount anew.
  SetGold(9);
  row->RefresButtonState();
  EXPECT_FALSE(row->IsBuyable());  // short of the price
}

TEST_F(UIShopProductListItemTest, AGoodOnSaleWhilePurchasesRemainIsBuyableWithoutTheCurrency) {
  SetGold(0);
  // Status 2 makes the row buyable with no gold at all as long as the limit allows it: one of
  // three bought passes, three of three does not.
  Bind(11, 2, 1);
  EXPECT_TRUE(row->IsBuyable());
  Bind(11, 2, 3);
  EXPECT_FALSE(row->IsBuyable());
}

TEST_F(UIShopProductListItemTest, ALockedGoodShowsItsOpeningConditionAndNoBuyButton) {
  SetGold(1000);
  // Status 1 turns the lock on, and the caption comes from condition 70 of the fixture tables, a
  // level condition with the value 20. The 1000 gold covers the price of 5, so the lock is what
  // stops the purchase. Binding with status 0 must hide the lock again, since rows are reused.
  Bind(13, 1, 0);
  EXPECT_TRUE(row->lockObject->activeSelf());
  EXPECT_EQ(row->lockCaption->text(), "level:20");
  EXPECT_FALSE(row->IsBuyable());
  Bind(13, 0, 0);
  EXPECT_FALSE(row->lockObject->activeSelf());
}

TEST_F(UIShopProductListItemTest, BuyingSendsTheGoodOfItsShopAndTabForTheNpc) {
  SetGold(1000);
  Bind(11, 0, 0);
  // Goes through the button's own click event, so the wiring made by the template is tested
  // together with the request.
  row->buyButton->onClick.Invoke();
  const auto sent = connector.SentOf<KVNF::cs_shop_purchase_req>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]->shoptype(), 4);
  EXPECT_EQ(sent[0]->itemkey(), 11);
  // The shop key joins the good's shop type and its tab: shop_potion and tab 1 give shop_potion_1.
  // The actor 77 is the one handed over by Bind.
  EXPECT_EQ(sent[0]->shopkey(), "shop_potion_1");
  EXPECT_EQ(sent[0]->target_aid(), 77);
  EXPECT_EQ(sent[0]->count(), 1);
}

TEST_F(UIShopProductListItemTest, ASuccessNamesTheLastChangedItemAndTakesTheNewStateOfTheGood) {
  SetGold(1000);
  Bind(11, 0, 0);
  // A request has to be out before the answer, because AnswerLastPurchase delivers to the context
  // of the last one sent.
  row->SendPotionItemPurchaseRequest(2);
  KVNF::sc_shop_purchase_res res;
  res.set_shoptype(4);
  res.set_key("11");
  res.set_result(0);
  *res.add_add_list() = Item(kGold, 1);
  *res.add_update_list() = Item(kFang, 1);
  *res.add_update_list() = Item(kPotion, 7);
  // The new state of the good travels in the same answer. Two bought of three turns the label into
  // 1/3 without another bind.
  KVNF::Shop_item* state = res.add_update_check_item();
  state->set_uid(11);
  state->set_cur_buy_num(2);
  ASSERT_TRUE(AnswerLastPurchase(res));
  EXPECT_EQ(hud.Count("ShowLeftMessage"), 1);
  // The answer adds gold and then updates the fang and the potion. The message names 5001, the
  // last entry of the update list, and is shown once for the whole answer.
  EXPECT_TRUE(hud.Has("ShowLeftMessage(W!shop_buy_result,5001,0)")) << ::testing::PrintToString(hud.calls);
  EXPECT_EQ(row->ShopItemDetail().cur_buy_num(), 2);
  EXPECT_EQ(row->limitLabel->text(), "1/3");
  EXPECT_EQ(merged, 1);
}

TEST_F(UIShopProductListItemTest, ARefusalShowsItsMessageAndLeavesTheGoodAsItWas) {
  SetGold(1000);
  Bind(11, 0, 1);
  struct Case {
    int result;
    std::string call;
  };
  // The first two codes have messages of their own. The third has none and falls back to a text
  // with the low part of the code, so 0x70008 is shown as 8.
  for (const Case& c : {Case{0x70002, "OpenTopMessageByKey(comn_FailMsg_gold)"},
                        Case{0x70004, "OpenTopMessageByKey(shop_buy_fail_exceed)"},
                        Case{0x70008, "OpenTopMessage(FAILED PURCHASE (code : 8),3,100)"}}) {
    // Cleared on each pass, so a message left by the previous case can't satisfy the check.
    hud.calls.clear();
    row->SendPotionItemPurchaseRequest(1);
    KVNF::sc_shop_purchase_res res;
    res.set_result(c.result);
    ASSERT_TRUE(AnswerLastPurchase(res));
    EXPECT_TRUE(hud.Has(c.call)) << ::testing::PrintToString(hud.calls);
  }
  // The row was bound with one purchase made, and three refusals must neither change that number
  // nor report a success.
  EXPECT_EQ(row->ShopItemDetail().cur_buy_num(), 1);
  EXPECT_EQ(merged, 0);
}

TEST_F(UIShopProductListItemTest, RaritiesWithoutAColourShowTheNameAsItIs) {
  EXPECT_EQ(UIShopProductListItem::RankString(2), "<color=#84c951>{0}</color>");
  EXPECT_EQ(UIShopProductListItem::RankString(5), "<color=#be2033>{0}</color>");
  // Covers both sides of the coloured range and a negative rarity; the streamed value names the
  // one that failed.
  for (int rarity : {0, 1, 6, 7, 8, 9, -1}) EXPECT_EQ(UIShopProductListItem::RankString(rarity), "{0}") << rarity;
}

}  // namespace
