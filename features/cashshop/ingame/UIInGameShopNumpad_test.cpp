// The numpad of a good: its range, its texts and what it hands back.
#include "features/cashshop/ingame/UIInGameShopNumpad.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "data/rows/GameShopItemData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "features/cashshop/ingame/testing/InGameShopTestBed.h"

namespace {

// Open plays the part of the shop row: it passes the server's details for a good and records what
// the two callbacks deliver, quantities in bought and cancels in closed.
class UIInGameShopNumpadTest : public InGameShopTestBed {
 protected:
  void SetUp() override {
    InGameShopTestBed::SetUp();
    engine::SceneObject* root = engine::SceneObject::CreateWith<engine::RectTransform>("Numpad");
    UIInGameShopNumpad::BuildTemplate(*root);
    pad = root->GetComponent<UIInGameShopNumpad>();
  }
  void Open(int uid, int status, int cur) {
    KVNF::Shop_item detail;
    detail.set_uid(uid);
    detail.set_status(status);
    detail.set_cur_buy_num(cur);
    pad->SetData(GameShopItemData::Find(uid), nullptr, detail, [this](std::int64_t n) { bought.push_back(n); },
                 [this] { ++closed; });
  }
  // Reads the real button, so the tests check what the player can press and not just IsOver.
  bool BuyEnabled() const { return pad->keypad.keys.apply->interactable(); }

  UIInGameShopNumpad* pad = nullptr;
  std::vector<std::int64_t> bought;
  int closed = 0;
};

TEST_F(UIInGameShopNumpadTest, ANewNumpadShowsNothingToBuyAndTheGoodsName) {
  SetGold(1000);
  Open(11, 0, 0);
  EXPECT_EQ(pad->amountLabel->text(), "0");
  EXPECT_EQ(pad->priceLabel->text(), "10");
  EXPECT_FALSE(BuyEnabled());
  EXPECT_EQ(pad->itemName->text(), "W!UI_itemNum_needs");  // the double's text takes no arguments
  EXPECT_TRUE(pad->ownedCount->sceneObject()->activeSelf());
  // Two at a price of 10 make 20, and the button comes on because the quantity is no longer zero
  // and is within the limit.
  pad->SetQuantity(2);
  EXPECT_EQ(pad->totalLabel->text(), "20");
  EXPECT_TRUE(BuyEnabled());
}

TEST_F(UIInGameShopNumpadTest, PastTheLimitTheTotalTurnsRedAndMaxTakesWhatIsLeft) {
  SetGold(1000);
  Open(11, 0, 1);  // 2 of 3 left
  // 1000 gold would pay for 7, so here the refusal comes from the purchase limit alone.
  pad->SetQuantity(7);
  EXPECT_TRUE(pad->IsOver());
  EXPECT_FALSE(BuyEnabled());
  // The refused red has a green part of 19/255 and the allowed white has 1, so green alone tells
  // them apart.
  EXPECT_NE(pad->totalLabel->color().g, 1.0f);
  const engine::Outline* outline = pad->totalLabel->sceneObject()->GetComponent<engine::Outline>();
  ASSERT_NE(outline, nullptr);
  EXPECT_EQ(outline->effectColor().r, 1.0f) << "a refused total has a faint white outline";
  EXPECT_FLOAT_EQ(outline->effectColor().a, 50 / 255.0f);
  // Max takes the smaller of the 2 left and the 100 that the gold pays for.
  pad->OnMax();
  EXPECT_EQ(pad->Quantity(), 2);
  EXPECT_TRUE(BuyEnabled());
  EXPECT_EQ(pad->totalLabel->color().g, 1.0f);
  EXPECT_EQ(outline->effectColor().r, 0.0f);
  EXPECT_FLOAT_EQ(outline->effectColor().a, 70 / 255.0f);
  pad->OnBuy();
  EXPECT_EQ(bought, std::vector<std::int64_t>{2});
}

TEST_F(UIInGameShopNumpadTest, ShortOfCurrencyOrLockedNothingCanBeBought) {
  // 15 gold at a price of 10 pays for 1, so a quantity of 2 is refused although the limit of 3
  // allows it.
  SetGold(15);
  Open(11, 0, 0);
  EXPECT_EQ(pad->GetBuyMaxCount(), 1);
  pad->SetQuantity(2);
  EXPECT_FALSE(BuyEnabled());
  SetGold(1000);
  // This good arrives with status 1 where the others have 0, and that state refuses even a single
  // unit.
  Open(13, 1, 0);
  pad->SetQuantity(1);
  EXPECT_TRUE(pad->IsOver());
}

TEST_F(UIInGameShopNumpadTest, CancelRunsTheCloseCallbackAndHidesTheNumpad) {
  Open(11, 0, 0);
  pad->OnCancel();
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(pad->sceneObject()->activeSelf());
  // A cancel must not hand a quantity back.
  EXPECT_TRUE(bought.empty());
}

// Both currency images show the good's currency; hiding releases them.
TEST_F(UIInGameShopNumpadTest, TheCurrencyImagesShowTheGoodsCurrencyUntilTheNumpadHides) {
  Open(11, 0, 0);
  EXPECT_EQ(pad->amountCaption->text(), "W!privateStore_ui_61");
  ASSERT_EQ(pad->currencyImages.size(), 2u);
  for (const auto& image : pad->currencyImages) EXPECT_NE(image->sprite(), nullptr);
  // Each image loads the sprite for itself, so one path is counted twice and hiding has to release
  // it twice.
  EXPECT_EQ(std::count(assets.syncLoads.begin(), assets.syncLoads.end(), "UI/Item/gold.png"), 2);
  // Compared with the count before hiding, so releases made earlier do not disturb the result.
  const std::size_t before = assets.released.size();
  pad->Hide();
  EXPECT_EQ(assets.released.size(), before + 2);
}

}  // namespace
