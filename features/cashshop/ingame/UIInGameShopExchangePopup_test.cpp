// The exchange popup: the count the owned items allow, its steps, and the
// purchase it sends.
#include "features/cashshop/ingame/UIInGameShopExchangePopup.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "features/cashshop/ingame/testing/InGameShopTestBed.h"
#include "net/connector/records/shop.pb.h"

namespace {

// The fixture makes actor 1 the controlled one and spawns it, because SetData binds a good only
// when it finds the player.
class UIInGameShopExchangePopupTest : public InGameShopTestBed {
 protected:
  void SetUp() override {
    InGameShopTestBed::SetUp();
    actors.controlActorId = 1;
    // The subscript alone inserts a default actor under id 1; the last test clears this map to
    // take the player away.
    actors.spawned[1];
    engine::SceneObject* object = engine::SceneObject::CreateWith<engine::RectTransform>("Exchange");
    UIInGameShopExchangePopup::BuildTemplate(*object);
    popup = object->GetComponent<UIInGameShopExchangePopup>();
  }

  UIInGameShopExchangePopup* popup = nullptr;
};

TEST_F(UIInGameShopExchangePopupTest, TheOwnedItemsGiveTheMostExchangesAndTheStepsStayWithinThem) {
  // One exchange costs 10 of these, so 25 allow 25 / 10 = 2 and the remaining 5 buy nothing.
  items.haveInvenItemCounts[kFang] = 25;
  popup->SetData(31)->Show();
  EXPECT_TRUE(popup->IsBound());
  EXPECT_EQ(popup->MaxExchangeCount(), 2);
  EXPECT_EQ(popup->countLabel->text(), "0/2");
  EXPECT_FALSE(popup->IsConfirmEnabled());
  popup->OnMinus();
  EXPECT_EQ(popup->ExchangeCount(), 0);
  // Ten steps up from 0 would pass the limit, so the count stops at 2.
  popup->OnPlusTen();
  EXPECT_EQ(popup->ExchangeCount(), 2);
  EXPECT_TRUE(popup->IsConfirmEnabled());
  // Down to 1, up to 2, and the second step up is held at 2.
  popup->OnMinus();
  popup->OnPlus();
  popup->OnPlus();
  EXPECT_EQ(popup->ExchangeCount(), 2);
}

TEST_F(UIInGameShopExchangePopupTest, AConfirmedExchangeIsBoughtAndThePopupStaysRecounted) {
  items.haveInvenItemCounts[kFang] = 25;
  popup->SetData(31);
  popup->OnMax();
  popup->OnConfirm();
  const auto sent = connector.SentOf<KVNF::cs_shop_purchase_req>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]->itemkey(), 31);
  EXPECT_EQ(sent[0]->shopkey(), "shop_exchange_1");
  EXPECT_EQ(sent[0]->target_aid(), 0);
  EXPECT_EQ(sent[0]->count(), 2);
  // The owned count changes before the answer arrives, so the recount sees 5, less than the price
  // of one exchange, and the maximum falls to 0.
  items.haveInvenItemCounts[kFang] = 5;  // the server took 20
  KVNF::sc_shop_purchase_res res;
  res.set_result(0);
  ASSERT_TRUE(AnswerLastPurchase(res));
  EXPECT_EQ(popup->ExchangeCount(), 0);
  EXPECT_EQ(popup->MaxExchangeCount(), 0);
  EXPECT_EQ(popup->countLabel->text(), "0/0");
  EXPECT_EQ(platform.played.back(), "event:/se2d/ui/ui_coin");
}

TEST_F(UIInGameShopExchangePopupTest, WithoutThePlayerOrTheGoodNothingIsBound) {
  // No good has this uid, while 31 binds in the tests above; below it fails for lack of a player.
  popup->SetData(4040);
  EXPECT_FALSE(popup->IsBound());
  actors.spawned.clear();
  popup->SetData(31);
  EXPECT_FALSE(popup->IsBound());
}

}  // namespace
