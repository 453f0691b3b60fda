// The banner slot: what it shows of a product by its kind, what its buy
// button does, and the banner page that lists the product groups.
#include "features/cashshop/ui/UICashShopItem.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "features/cashshop/ui/UICashShopPageBannerPack.h"
#include "features/cashshop/ui/UILeftIndexItem.h"
#include "features/cashshop/ui/testing/CashShopUiTestBed.h"

namespace {


// Each test drives one banner slot through SetData and reads its parts directly. The seven rows
// differ in what decides the display: 81 has limits and a discount, 82 is daily free, 83 is
// monthly, 84 is a plain priced product, 85 and 86 have pictures, and 87 is priced by the store.
class UICashShopItemTest : public CashShopUiTestBed {
 protected:
  void SetUp() override {
    CashShopUiTestBed::SetUp();
    strings.texts = {{"cash_byNumType_1", "Account"}, {"cash_byNumType_4", "Weekly"}, {"cash_UI_03", "-{0}%"},
                     {"popUp_btn_free", "Free"}, {"cash_byNumType_daily", "{0} days"}};
    tables
        .Add("GameCashShopData", R"([
          {"uid": 81, "page": 5, "type": 1, "itemName": "name_81", "priceType": 101, "price": 12000,
           "limitAccount": 1, "limitTime": 2, "buyNum": 5, "tag_DC": 20, "tag_DC_whether": 2},
          {"uid": 82, "page": 5, "type": 7, "itemName": "name_82", "dailyFree_Group1": 9},
          {"uid": 83, "page": 5, "type": 4, "itemName": "name_83", "type_value01": 30, "rewardItem_02": 101},
          {"uid": 84, "page": 5, "type": 1, "itemName": "name_84", "priceType": 101, "price": 10},
          {"uid": 85, "page": 5, "type": 1, "itemName": "name_85", "icon": "UI/Shop/pic_85"},
          {"uid": 86, "page": 5, "type": 1, "itemName": "name_86", "icon": "UI/Shop/pic_86"},
          {"uid": 87, "page": 5, "type": 1, "itemName": "name_87", "InAppPurchase": 1}])")
        .Add("GameItemData", R"([{"Key": 101, "stringIdx": "Gold", "icon": "gold"}])")
        .Open();
    engine::SceneObject* root = engine::SceneObject::CreateWith<engine::RectTransform>("Banner");
    slot = UICashShopItem::Build(root->transform());
  }
  // A missing object counts as hidden, so an EXPECT_FALSE on this also passes for a part that was
  // never built, while an EXPECT_TRUE needs it to exist and be active.
  static bool Shown(engine::SceneObject* object) { return object && object->activeSelf(); }
  void List(const std::vector<std::pair<int, int>>& uidsAndStatus) { ListProducts(5, uidsAndStatus); }

  UICashShopItem* slot = nullptr;
};

// The layout's parts without a role of their own start emptied and hidden.
TEST_F(UICashShopItemTest, ANewSlotStartsWithItsLayoutPartsEmptyAndHidden) {
  EXPECT_FALSE(Shown(slot->timer.Get()));
  EXPECT_FALSE(Shown(slot->event.Get()));
  EXPECT_FALSE(slot->packageItemImage->enabled());
  for (const auto* label : {&slot->soldOutText, &slot->timerText, &slot->eventValueText, &slot->eventText,
                            &slot->packageItemText}) {
    EXPECT_EQ((*label)->text(), "");
  }
  EXPECT_FALSE(Shown(slot->soldOut.Get()));
}

// The sold-out mark follows the product's state: a reward still to claim
// is not sold out, every later state is.
TEST_F(UICashShopItemTest, TheSoldOutMarkShowsForEveryStatePastARewardToClaim) {
  using S = MirelCashShopManager::CashShopItemStatus;
  // The table runs through the states on both sides of the boundary. Note the pair around
  // Reward_Available: the plain state is not sold out, but the same reward after the buying time
  // has ended is.
  const struct {
    S status;
    bool soldOut;
  } cases[] = {{S::None, false},
               {S::Buy_Available_None, false},
               {S::Buy_Available_TimeLimit, false},
               {S::Buy_Available_CountLimit, false},
               {S::Reward_Available, false},
               {S::Reward_Available_And_BuyTime_End, true},
               {S::Buy_Unavailable_None, true},
               {S::Buy_Unavailable_TimeLimit, true},
               {S::Buy_Unavailable_Preview, true},
               {S::Reward_Unavailable_And_BuyTime_End, true},
               {S::Buy_Unavailable_BuyTime_End, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.status));
    // One slot is bound again for each state, so the first five cases check that the mark stays
    // off and the later ones that it goes on. The state number in the trace tells which case
    // failed.
    slot->SetData(0, Product(84, 1, static_cast<int>(c.status)));
    EXPECT_EQ(Shown(slot->soldOut.Get()), c.soldOut);
  }
}

TEST_F(UICashShopItemTest, ANormalProductShowsItsLimitCounterDiscountAndPrice) {
  slot->SetData(0, Product(81, 1, 2, 7));
  EXPECT_EQ(slot->titleText->text(), "W!name_81");
  // limitAccount 1 gives "Account" through cash_byNumType_1, while limitTime 2 gives "Weekly"
  // through cash_byNumType_4, so the two columns do not share one numbering. The 5 in the counter
  // is the row's buyNum.
  EXPECT_EQ(slot->byNumTitleText->text(), "Account Weekly <color=#ffd11e>(0/5)</color>");
  EXPECT_TRUE(Shown(slot->byNumTitleImage.Get()));
  // tag_DC_whether 2 selects the second sale badge, index 1, and leaves the first hidden. Its text
  // is tag_DC 20 put into the "-{0}%" pattern, which gives "-20%".
  EXPECT_FALSE(Shown(slot->saleTypeArray[0].Get()));
  EXPECT_TRUE(Shown(slot->saleTypeArray[1].Get()));
  EXPECT_EQ(slot->saleValueTextArray[1]->text(), "-20%");
  EXPECT_EQ(slot->moneyValueText->text(), "12,000");
  EXPECT_FALSE(Shown(slot->soldOut.Get()));
  // A product without limits hides the badge; a sold-out one shows the mark.
  slot->SetData(1, Product(84, 1, 10));
  EXPECT_FALSE(Shown(slot->byNumTitleImage.Get()));
  EXPECT_TRUE(Shown(slot->soldOut.Get()));
  EXPECT_FALSE(Shown(slot->saleTypeArray[1].Get()));
}

// Store prices arrive through a callback at any later time, possibly after the slot has moved on
// to another product. The test keeps the callbacks and answers them by hand to control that order.
TEST_F(UICashShopItemTest, AStorePriceThatAnswersAnEarlierBindingIsDropped) {
  std::vector<std::function<void(const std::string&)>> asked;
  manager.SetLocalizedPriceSource([&](const GameCashShopData&, std::function<void(const std::string&)> onPrice) {
    asked.push_back(std::move(onPrice));
  });
  slot->SetData(0, Product(87, 1));
  slot->SetData(0, Product(84, 1));
  // Only product 87 asks the store; 84 takes its price from its row, so two bindings leave one
  // question.
  ASSERT_EQ(asked.size(), 1u);
  // This answers the first binding, which product 84 has since replaced, so the row's price of 10
  // has to stay.
  asked[0]("$4.99");
  EXPECT_EQ(slot->moneyValueText->text(), "10");
  // Binding 87 again asks a second time, and the answer to that question, asked[1], is the one
  // that counts.
  slot->SetData(0, Product(87, 1));
  asked[1]("$4.99");
  EXPECT_EQ(slot->moneyValueText->text(), "$4.99");
}

TEST_F(UICashShopItemTest, ATaggedProductShowsItsTagOnceTheTagSpriteComesAndTellsTutorialsItsUidAndIndex) {
  MirelCashShopManager::CashShopItem hot = Product(84, 1);
  hot.tagType = 2;
  slot->SetData(3, hot);
  EXPECT_FALSE(Shown(slot->tag.Get())) << "hidden until the sprite comes";
  // tagType 2 asks for the hot sprite, and further down 3 asks for the event sprite. The load
  // stays pending until CompleteAll, which is what lets the test see the tag still hidden.
  ASSERT_EQ(assets.PendingPaths(), (std::vector<std::string>{"UI/Mirel/CashShop/cashshop_hot.png"}));
  assets.CompleteAll();
  EXPECT_TRUE(Shown(slot->tag.Get()));
  EXPECT_EQ(slot->tagImage->sprite(), assets.SpriteOf("UI/Mirel/CashShop/cashshop_hot.png"));
  // Without a tag the tag hides; a tag without its sprite stays hidden.
  slot->SetData(3, Product(84, 1));
  EXPECT_FALSE(Shown(slot->tag.Get()));
  // Marking the path as missing makes the load finish without a sprite, so the tag must not appear
  // as an empty picture.
  assets.missing.insert("UI/Mirel/CashShop/cashshop_event.png");
  hot.tagType = 3;
  slot->SetData(3, hot);
  assets.CompleteAll();
  EXPECT_FALSE(Shown(slot->tag.Get()));
  // A sprite asked for before the slot took another product is not shown.
  hot.tagType = 1;
  slot->SetData(3, hot);
  // The second binding has no tag and comes while the sprite of the first is still loading, so the
  // completed load must not bring the tag back.
  slot->SetData(3, Product(84, 1));
  assets.CompleteAll();
  EXPECT_FALSE(Shown(slot->tag.Get()));
  // The kinds of value a tutorial can ask for: the integer key answers with the product's uid, 84,
  // while both the index and the string key answer with the slot's position, 3.
  constexpr int kIndex = 0, kKeyInt = 1, kKeyString = 2;
  EXPECT_EQ(slot->GetTutorialDynamicItemValue(kKeyInt, ""), TutorialDynamicValue(84));
  EXPECT_EQ(slot->GetTutorialDynamicItemValue(kIndex, ""), TutorialDynamicValue(3));
  EXPECT_EQ(slot->GetTutorialDynamicItemValue(kKeyString, ""), TutorialDynamicValue(3));
}

// The product's picture loads for the slot: a later product's picture
// replaces it and gives it back, a late one for an earlier product is
// dropped, and the slot gives back its picture when it goes.
// A step finds a banner slot or a left index entry by its tag and what it
// shows now: an entry bound again answers only for the new position.
TEST_F(UICashShopItemTest, ATutorialStepFindsASlotAndAnIndexEntryByWhatTheyShowNow) {
  UICashShopItem* grouped = UICashShopItem::Build(slot->transform()->parent());
  // The slot is bound twice so that the first binding, position 0 and uid 81, becomes stale; the
  // table then expects no match for either of those values.
  slot->SetData(0, Product(81, 1));
  slot->SetData(3, Product(84, 1));
  MirelCashShopManager::CashShopItemInfo group;
  group.cashShopItemList = {Product(82, 7)};
  grouped->SetData(5, group);
  UILeftIndexItem* entry = UILeftIndexItem::Build(slot->transform()->parent(), "Index");
  entry->SetData(0, "A");
  entry->SetData(2, "C");
  // An order counts from 1, so the slot at index 3 is found by order 4 and the entry at index 2 by
  // order 3. With order 0 the search goes by keyInt, the product's uid. A single product resolves
  // to its buy button, while the daily free group resolves to the slot itself.
  struct Case {
    const char* tag;
    int order, keyInt;
    engine::SceneObject* found;
  } cases[] = {{UICashShopItem::kTutorialTag, 4, 0, slot->buyButton->sceneObject()},
               {UICashShopItem::kTutorialTag, 0, 84, slot->buyButton->sceneObject()},
               {UICashShopItem::kTutorialTag, 0, 82, grouped->sceneObject()},
               {UICashShopItem::kTutorialTag, 1, 0, nullptr},
               {UICashShopItem::kTutorialTag, 0, 81, nullptr},
               {UILeftIndexItem::kTutorialTag, 3, 0, entry->button->sceneObject()},
               {UILeftIndexItem::kTutorialTag, 1, 0, nullptr}};
  for (const Case& c : cases) {
    EXPECT_EQ(tutorials.FindTarget(c.tag, c.order, c.keyInt), c.found) << c.tag << " " << c.order << " " << c.keyInt;
  }
}

TEST_F(UICashShopItemTest, TheProductPictureLoadsForTheSlotAndIsGivenBackWhenReplacedOrDestroyed) {
  slot->SetData(0, Product(85, 1));
  ASSERT_EQ(assets.PendingPaths(), (std::vector<std::string>{"UI/Shop/pic_85.png"}));
  EXPECT_EQ(slot->cashItemIcon->sprite(), nullptr) << "nothing until it comes";
  assets.CompleteAll();
  EXPECT_EQ(slot->cashItemIcon->sprite(), assets.SpriteOf("UI/Shop/pic_85.png"));
  slot->SetData(0, Product(85, 1));
  EXPECT_TRUE(assets.pending.empty()) << "the same picture is not asked again";
  // Two loads are now open, 86 and then 85 again, while the first 85 is still on show. Completing
  // them drops 86 as late and swaps the old 85 for the new one, hence the release order 86, 85.
  slot->SetData(0, Product(86, 1));
  slot->SetData(0, Product(85, 1));
  assets.CompleteAll();
  EXPECT_EQ(slot->cashItemIcon->sprite(), assets.SpriteOf("UI/Shop/pic_85.png"));
  // The late picture is dropped; the second load of the same picture
  // gives back the first.
  EXPECT_EQ(assets.released, (std::vector<std::string>{"UI/Shop/pic_86.png", "UI/Shop/pic_85.png"}));
  slot->SetData(0, Product(86, 1));
  assets.CompleteAll();
  EXPECT_EQ(slot->cashItemIcon->sprite(), assets.SpriteOf("UI/Shop/pic_86.png"));
  // Immediate destruction makes the slot give back its picture before the next check. By now four
  // loads were made, 85, 86, 85 and 86, and four releases have to stand against them.
  engine::Object::DestroyImmediate(slot->sceneObject());
  EXPECT_EQ(assets.released,
            (std::vector<std::string>{"UI/Shop/pic_86.png", "UI/Shop/pic_85.png", "UI/Shop/pic_85.png",
                                      "UI/Shop/pic_86.png"}));
}

TEST_F(UICashShopItemTest, AFreeProductShowsFreeAndItsInfoButtonAndAMonthlyOneItsDays) {
  slot->SetData(0, Product(82, 7));
  // Row 82 has no price; the text comes from popUp_btn_free, and the currency icon is hidden along
  // with the limit badge.
  EXPECT_EQ(slot->moneyValueText->text(), "Free");
  EXPECT_TRUE(Shown(slot->infoButton->sceneObject()));
  EXPECT_FALSE(Shown(slot->moneyIcon->sceneObject()));
  EXPECT_FALSE(Shown(slot->byNumTitleImage.Get()));
  slot->SetData(0, Product(83, 4));
  // type_value01 of row 83 is put into the "{0} days" pattern, so the limit label is reused to
  // show the length of the monthly product.
  EXPECT_EQ(slot->byNumTitleText->text(), "30 days");
  // A slot of a product without a row stays cleared.
  slot->SetData(2, Product(99, 1));
  // The slot still reports the uid of the product before, 83, so a cleared slot is recognised by
  // its hidden title and not by its uid.
  EXPECT_EQ(slot->Uid(), 83);
  EXPECT_FALSE(Shown(slot->titleText->sceneObject()));
}

TEST_F(UICashShopItemTest, TheBuyButtonClaimsAMonthlyRewardAndNothingForAProductNoLongerListed) {
  // The product has to be in the manager's list as well as in the slot. Product 84 below is bound
  // but not listed, which is why its press sends nothing.
  List({{83, 3}});
  slot->SetData(0, Product(83, 4, 3));
  slot->OnClickedBuyButton();
  const auto claims = connector.SentOf<KVNF::cs_common_shop_receive_extra_reward_req>();
  ASSERT_EQ(claims.size(), 1u);
  EXPECT_EQ(claims[0]->uid(), 83);
  slot->SetData(0, Product(84, 1));
  slot->OnClickedBuyButton();
  // SentOf returns everything sent so far, so a count that is still 1 means the second press added
  // no claim.
  EXPECT_EQ(connector.SentOf<KVNF::cs_common_shop_receive_extra_reward_req>().size(), 1u);
}

TEST_F(UICashShopItemTest, TheBannerPageListsOneSlotPerProductGroup) {
  // The three products share no group, so each one makes a group of its own and the page lists
  // three slots.
  List({{84, 0}, {81, 0}, {82, 0}});
  engine::SceneObject* root = engine::SceneObject::CreateWith<engine::RectTransform>("BannerPage");
  UICashShopPageBannerPack* page = UICashShopPageBannerPack::BuildTemplate(*root);
  page->RefreshPageInfo();
  // The frames run before the list is read, so work that the page puts off to a later frame can
  // finish.
  frames.Step(3);
  ASSERT_TRUE(page->List());
  EXPECT_EQ(page->List()->GetItemTotalCount(), 3);
  ASSERT_TRUE(page->List()->Get(0));
  // This only checks that the first slot is bound to some product; the order of the groups is not
  // pinned down here.
  EXPECT_GT(page->List()->Get(0)->Uid(), 0);
  page->Hide();
  // Hide empties the list but keeps the list object, so List() can still be read afterwards.
  EXPECT_EQ(page->List()->GetItemTotalCount(), 0);
  EXPECT_FALSE(root->activeSelf());
  engine::Object::DestroyImmediate(root);
}

}  // namespace
