// The assembled client against the local servers, on the manual clock over
// loopback: the NPC menu's shop service opens the potion shop with its
// goods; three potions bought with the numpad reach the bag once the server
// answered, which took the gold and counts the purchase limit down; two
// fangs bought one by one are exchanged for a potion in the resource bars'
// exchange popup.

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichTextLabel.h"
#include "features/cashshop/ingame/UIInGameShopExchangePopup.h"
#include "features/cashshop/ingame/UIInGameShopNumpad.h"
#include "features/cashshop/ingame/UIInGameShopPanel.h"
#include "features/cashshop/ingame/UIShopProductListItem.h"
#include "features/quests/MirelQuests.h"
#include "data/rows/GameShopItemData.h"
#include "services/CashShopFace.h"
#include "services/ItemsFace.h"
#include "services/QuestsFace.h"
#include "tests/support/LocalRoadTest.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"

namespace {

constexpr int kInGameShopRoadTestGold = 101;
constexpr int kInGameShopRoadTestPotion = 5001;
constexpr int kInGameShopRoadTestFang = 1001;
constexpr int kPotionGood = 3001;
constexpr int kFangGood = 3002;
constexpr int kExchange = 3101;

class InGameShopRoadTest : public LocalRoadTest {
 protected:
  static UIShopProductListItem* RowOf(int uid) {
    UIInGameShopPanel* panel = UIInGameShopPanel::GetDefault();
    if (!panel || !panel->IsShow()) return nullptr;
    for (UIShopProductListItem* row : panel->Rows()) {
      if (row->ShopItemData() && row->ShopItemData()->uid == uid) return row;
    }
    return nullptr;
  }
};

TEST_F(InGameShopRoadTest, AnNpcsShopSellsWithTheNumpadAndTheExchangePopupTradesFangsForAPotion) {
  const char* missed = road_.EnterPlay(servers_);
  ASSERT_EQ(missed, nullptr) << missed;
  const char* letGo = road_.LetTheFirstTutorialAndTheEventPageGo();
  ASSERT_EQ(letGo, nullptr) << letGo;
  ItemsFace& items = ItemsFace::Get();
  ASSERT_TRUE(Pump([&] { return items.GetHaveInvenItemCount(kInGameShopRoadTestGold) == 500; })) << "no gold";
  const std::int64_t potions = items.GetHaveInvenItemCount(kInGameShopRoadTestPotion);

  auto* quests = dynamic_cast<MirelQuests*>(&QuestsFace::Get());
  ASSERT_NE(quests, nullptr);
  UIContentsTopbar::CreateOrGetDefault();
  ASSERT_TRUE(quests->NpcMenu().Invoke("call_shop", {std::string("shop_potion_01"), std::string("0"),
                                                     std::string("1")}));
  ASSERT_TRUE(Pump([] { return RowOf(kPotionGood) && RowOf(kFangGood); }, 600))
      << "the shop never listed its goods";
  UIInGameShopPanel* panel = UIInGameShopPanel::GetDefault();
  EXPECT_EQ(panel->titleLabel->text(), "Potion shop");
  EXPECT_EQ(servers_.FieldCount("cs_shop_check_item_list_req"), 1u);
  EXPECT_EQ(RowOf(kPotionGood)->limitLabel->text(), "5/5");

  // Three potions through the numpad.
  RowOf(kPotionGood)->OnClickMutiBuyButton();
  UIInGameShopNumpad* pad = UIInGameShopNumpad::GetDefault();
  ASSERT_NE(pad, nullptr) << "the numpad never opened";
  pad->SetQuantity(3);
  EXPECT_EQ(pad->totalLabel->text(), "30");
  ASSERT_TRUE(pad->keypad.keys.apply->interactable());
  pad->OnBuy();
  EXPECT_EQ(UIInGameShopNumpad::GetDefault(), nullptr);
  // Nothing is granted on the client's word: the bag changes with the answer.
  EXPECT_EQ(items.GetHaveInvenItemCount(kInGameShopRoadTestPotion), potions);
  ASSERT_TRUE(Pump([&] { return items.GetHaveInvenItemCount(kInGameShopRoadTestPotion) == potions + 3; }, 600))
      << "the potions never reached the bag";
  ASSERT_TRUE(Pump([&] { return items.GetHaveInvenItemCount(kInGameShopRoadTestGold) == 470; }, 600)) << "the gold was not taken";
  ASSERT_TRUE(Pump([] { return RowOf(kPotionGood)->limitLabel->text() == "2/5"; }, 600));

  // Two fangs, one by one, then two fangs for a potion.
  for (int i = 1; i <= 2; ++i) {
    RowOf(kFangGood)->SendPotionItemPurchaseRequest(1);
    ASSERT_TRUE(Pump([&] { return items.GetHaveInvenItemCount(kInGameShopRoadTestFang) == i; }, 600)) << "fang " << i << " never came";
  }
  EXPECT_EQ(servers_.FieldCount("cs_shop_purchase_req"), 3u);
  UIContentsTopbar::Hide(true, false);
  ASSERT_TRUE(Pump([] { return !UIInGameShopPanel::GetDefault(); }, 600)) << "the shop stayed open";

  CashShopFace::Get().ShowInGameShopExchangePopup(kExchange);
  UIInGameShopExchangePopup* exchange = UIInGameShopExchangePopup::Get();
  ASSERT_NE(exchange, nullptr) << "the exchange popup never opened";
  ASSERT_TRUE(exchange->IsBound());
  EXPECT_EQ(exchange->MaxExchangeCount(), 1);
  exchange->OnMax();
  ASSERT_TRUE(exchange->IsConfirmEnabled());
  exchange->OnConfirm();
  ASSERT_TRUE(Pump([&] { return items.GetHaveInvenItemCount(kInGameShopRoadTestPotion) == potions + 4; }, 600))
      << "the exchanged potion never came";
  ASSERT_TRUE(Pump([&] { return items.GetHaveInvenItemCount(kInGameShopRoadTestFang) == 0; }, 600));
  // The popup stays, back at no exchange; opened again it counts the fangs left.
  EXPECT_EQ(exchange->ExchangeCount(), 0);
  EXPECT_FALSE(exchange->IsConfirmEnabled());
  CashShopFace::Get().ShowInGameShopExchangePopup(kExchange);
  ASSERT_EQ(UIInGameShopExchangePopup::Get(), exchange);
  EXPECT_EQ(exchange->MaxExchangeCount(), 0);
  EXPECT_EQ(exchange->countLabel->text(), "0/0");
  CashShopFace::Get().CloseInGameShopExchangePopup();
}

}  // namespace
