// The product slot of the cash shop pages, bound to products of each kind,
// and the grid pack page that lists them.
#include "features/cashshop/ui/UICashShopPageItem.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"

#include "engine/assets/Template.h"

#include "engine/core/SceneObject.h"
#include "features/cashshop/ui/testing/CashShopUiTestBed.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "features/cashshop/ui/UICashShopPageCostume.h"
#include "features/cashshop/ui/UICashShopPageFamiliarSummon.h"
#include "features/cashshop/ui/UICashShopPageGridPack.h"
#include "ui/hud/notice/MirelNoticeManager.h"
#include "util/DateTime.h"
#include "util/MirelTimerEvent.h"

namespace {


// Holds one slot that each test binds to the products it needs. The product rows and texts are set
// up anew for each test, so a test can rebind the slot freely without touching the next one.
class UICashShopPageItemTest : public CashShopUiTestBed {
 protected:
  void SetUp() override {
    CashShopUiTestBed::SetUp();
    // The clock counts ticks from the Unix epoch and stands still at 5000 seconds, so results that
    // depend on time repeat exactly.
    DateTime::SetClock([this] { return DateTime::UnixEpoch().Ticks() + now * TimeSpan::TicksPerSecond; });
    strings.texts = {{"cash_byNumType_1", "Account"}, {"cash_UI_03", "-{0}%"}, {"popUp_btn_free", "Free"},
                     {"comn_repurchase_cooltime", "again in {0}"}, {"comn_buy_complete", "Bought"}};
    // Each uid stands for one case: 41 has an item price, a limit and a discount, 42 is daily
    // free, 43 has the advert cool time, 44 is priced by the store, and 45 to 48 differ in their
    // icon.
    tables
        .Add("GameCashShopData", R"([
          {"uid": 41, "page": 5, "type": 1, "itemName": "name_41", "priceType": 101, "price": 12000,
           "limitAccount": 1, "buyNum": 3, "tag_DC": 20, "tag_DC_whether": 2},
          {"uid": 42, "page": 5, "type": 7, "dailyFree_Group1": 9},
          {"uid": 43, "page": 5, "type": 14, "type_value04": 60000},
          {"uid": 44, "page": 5, "type": 1, "InAppPurchase": 1},
          {"uid": 45, "page": 5, "type": 1, "icon": "Icons/pic_45"},
          {"uid": 46, "page": 5, "type": 1, "icon": "Icons/box_46.template"},
          {"uid": 47, "page": 5, "type": 1, "icon": "Icons/gone_47.template"},
          {"uid": 48, "page": 5, "type": 1, "icon": "null"}])")
        .Add("GameItemData", R"([{"Key": 101, "stringIdx": "Gold", "icon": "gold"}])")
        .Open();
    engine::SceneObject* root = engine::SceneObject::CreateWith<engine::RectTransform>("Slot");
    slot = UICashShopPageItem::BuildTemplate(*root);
  }
  void TearDown() override {
    // The clock function captures the fixture, so it is dropped before the fixture goes away.
    DateTime::SetClock({});
    CashShopUiTestBed::TearDown();
  }
  // A null reference counts as hidden.
  static bool Shown(const engine::Ref<engine::SceneObject>& object) { return object && object->activeSelf(); }
  // A missing label reads as an empty text, so a failed comparison is reported instead of a null
  // being followed.
  static std::string Text(const engine::Ref<engine::RichTextLabel>& label) { return label ? label->text() : ""; }

  std::int64_t now = 5000;
  UICashShopPageItem* slot = nullptr;
};

// Traces row 41 through the labels. buyNum 3 with 1 as the last argument of Product reads (2/3),
// tag_DC 20 put into "-{0}%" reads -20%, and price 12000 gets its thousands separator.
TEST_F(UICashShopPageItemTest, AnItemPricedProductShowsItsNameLimitDiscountAndPrice) {
  slot->SetData(0, Product(41, 1, 2, 1), nullptr, nullptr);
  // The fixture has no text for name_41, and the expected label is that key behind the mark W!.
  EXPECT_EQ(Text(slot->nameLabel), "W!name_41");
  EXPECT_TRUE(Shown(slot->buyLimitGroup));
  EXPECT_EQ(Text(slot->buyLimitLabel), "Account <color=#ffd11e>(2/3)</color>");
  // tag_DC_whether 2 shows the entry at index 1 and leaves the one at index 0 hidden.
  EXPECT_FALSE(Shown(slot->dcTypeArray[0]));
  EXPECT_TRUE(Shown(slot->dcTypeArray[1]));
  EXPECT_EQ(slot->dcValueArray[1]->text(), "-20%");
  EXPECT_EQ(Text(slot->priceLabel), "12,000");
  EXPECT_TRUE(Shown(slot->activePrice));
  EXPECT_FALSE(Shown(slot->soldOut));
  EXPECT_TRUE(slot->purchaseButton->interactable());
  EXPECT_FALSE(Shown(slot->purchasedEffect));
}

// The product's icon: a sprite on the icon image, or a template made in
// the icon group with the image switched off; a failed load hides the group
// and keeps the icon made before; no icon leaves the group hidden.
TEST_F(UICashShopPageItemTest, TheProductIconIsASpriteOrATemplateMadeInTheIconGroup) {
  engine::TemplateRegistry::Register("icon_box", [](engine::SceneObject& root, const engine::TemplateParams&) {
    root.ReplaceTransform<engine::RectTransform>();
  });
  engine::Template box("Icons/box_46.template", "icon_box", "Box", true, engine::TemplateParams{});
  // The asset is stored under the exact path of row 46. Row 47 names a template that is not
  // stored, which makes its load fail.
  assets.assets["Icons/box_46.template"] = &box;
  slot->SetData(0, Product(45, 1), nullptr, nullptr);
  EXPECT_TRUE(Shown(slot->iconGroup));
  // The row says Icons/pic_45, while the sprite is found under that path with .png added.
  EXPECT_EQ(slot->iconImage->sprite(), assets.SpriteOf("Icons/pic_45.png"));
  EXPECT_TRUE(slot->iconImage->enabled());
  slot->SetData(0, Product(46, 1), nullptr, nullptr);
  EXPECT_TRUE(Shown(slot->iconGroup));
  // The image is switched off by itself; its group stays shown because the made icon lives in it.
  EXPECT_FALSE(slot->iconImage->enabled());
  // The icon image and the made icon.
  ASSERT_EQ(slot->iconGroup->transform()->childCount(), 2);
  slot->SetData(0, Product(47, 1), nullptr, nullptr);
  EXPECT_FALSE(Shown(slot->iconGroup));
  EXPECT_EQ(slot->iconGroup->transform()->childCount(), 2) << "a failed load keeps the icon made before";
  // Row 48 holds the word null as a string, and the slot takes it as having no icon.
  slot->SetData(0, Product(48, 1), nullptr, nullptr);
  EXPECT_FALSE(Shown(slot->iconGroup));
  slot->SetData(0, Product(45, 1), nullptr, nullptr);
  // One engine tick passes before the count, so a removal left to the end of the frame is done by
  // then.
  engine::Engine::Tick();
  EXPECT_EQ(slot->iconGroup->transform()->childCount(), 1) << "a new icon replaces the one made";
  EXPECT_TRUE(slot->iconImage->enabled());
}

// Index 2 and uid 41 differ, so the two tutorial values cannot be mistaken for each other.
TEST_F(UICashShopPageItemTest, ANewProductShowsItsTagAndTellsTutorialsItsUid) {
  MirelCashShopManager::CashShopItem fresh = Product(41, 1);
  fresh.tagType = 1;
  slot->SetData(2, fresh, nullptr, nullptr);
  EXPECT_FALSE(Shown(slot->tagGroup));
  // The tag's sprite loads asynchronously: the group is hidden until the pending loads complete,
  // so no empty tag is seen in between.
  assets.CompleteAll();
  EXPECT_TRUE(Shown(slot->tagGroup));
  EXPECT_EQ(slot->tagImage->sprite(), assets.SpriteOf("UI/Mirel/CashShop/cashshop_new.png"));
  EXPECT_EQ(slot->GetTutorialDynamicItemValue(1, ""), TutorialDynamicValue(41));
  EXPECT_EQ(slot->GetTutorialDynamicItemValue(0, ""), TutorialDynamicValue(2));
}

// Status 4 shows the sold out mark, locks the button and replaces the price of 12,000 with the
// text of comn_buy_complete.
TEST_F(UICashShopPageItemTest, ABoughtOrSoldOutProductCannotBeBoughtAgain) {
  slot->SetData(0, Product(41, 1, 4), nullptr, nullptr);
  EXPECT_TRUE(Shown(slot->soldOut));
  EXPECT_FALSE(slot->purchaseButton->interactable());
  EXPECT_TRUE(Shown(slot->inactivePrice));
  EXPECT_EQ(Text(slot->priceLabel), "Bought");
  EXPECT_TRUE(Shown(slot->purchasedEffect));
}

TEST_F(UICashShopPageItemTest, ADailyFreeProductIsFreeWithADetailButtonAndAStoreProductAsksTheStore) {
  slot->SetData(0, Product(42, 7), nullptr, nullptr);
  EXPECT_EQ(Text(slot->priceLabel), "Free");
  EXPECT_TRUE(Shown(slot->detailGroup));
  EXPECT_TRUE(Shown(slot->notice));
  // The source is set before the store product is bound, because the slot asks for the price while
  // binding. This one answers at once, so the label can be read right after SetData.
  manager.SetLocalizedPriceSource([](const GameCashShopData&, std::function<void(const std::string&)> onPrice) {
    onPrice("$0.99");
  });
  slot->SetData(1, Product(44, 1), nullptr, nullptr);
  EXPECT_EQ(Text(slot->priceLabel), "$0.99");
  // The same slot was showing the detail group for product 42; binding a product without one must
  // hide it again.
  EXPECT_FALSE(Shown(slot->detailGroup));
}

TEST_F(UICashShopPageItemTest, ALateStorePriceNeitherCoversABoughtProductNorALaterBinding) {
  // Keeps the callbacks instead of answering, so the test decides when each store answer arrives.
  std::vector<std::function<void(const std::string&)>> asked;
  manager.SetLocalizedPriceSource([&](const GameCashShopData&, std::function<void(const std::string&)> onPrice) {
    asked.push_back(std::move(onPrice));
  });
  // Bought (status 3): the caption stays when the store answers later.
  slot->SetData(0, Product(44, 1, 3), nullptr, nullptr);
  // A bought product still asks the store once, so the answer has to be ignored when it arrives
  // and not merely left unasked.
  ASSERT_EQ(asked.size(), 1u);
  asked[0]("$0.99");
  EXPECT_EQ(Text(slot->priceLabel), "Bought");
  // The slot is rebound to an item-priced product before the next answer.
  slot->SetData(0, Product(44, 1), nullptr, nullptr);
  slot->SetData(0, Product(41, 1), nullptr, nullptr);
  // Three bindings give two requests: both of product 44 ask, while product 41 takes its price
  // from the row.
  ASSERT_EQ(asked.size(), 2u);
  // This answer belongs to the binding of product 44 that product 41 has replaced, so the label
  // must keep 12,000.
  asked[1]("$0.99");
  EXPECT_EQ(Text(slot->priceLabel), "12,000");
}

// The clock does not move between the purchase answer and the next binding, so zero seconds have
// passed. The cool time must count as running then, and must not be mistaken for a product that
// was never purchased.
TEST_F(UICashShopPageItemTest, TheAdvertCoolTimeRunsFromAPurchaseEvenInItsFirstSecond) {
  slot->SetData(0, Product(43, 14), nullptr, nullptr);
  EXPECT_FALSE(Shown(slot->adCoolGroup));
  KVNF::sc_common_shop_purchase_res res;
  res.set_uid(43);
  res.set_type(14);
  manager.On_sc_common_shop_purchase_res(AGENTTYPE::FIELD, 0, res);
  // The slot is bound again because the shown state is read after a binding that follows the
  // purchase answer.
  slot->SetData(0, Product(43, 14), nullptr, nullptr);
  EXPECT_TRUE(Shown(slot->adCoolGroup));
}

// The index is 0 and the uid 41, so the recorded value proves that the callback gets the uid.
TEST_F(UICashShopPageItemTest, APurchaseCallbackTakesTheUidInsteadOfThePopups) {
  std::vector<int> uids;
  slot->SetData(0, Product(41, 1), [&](int uid) { uids.push_back(uid); }, nullptr);
  slot->purchaseButton->onClick.Invoke();
  EXPECT_EQ(uids, std::vector<int>{41});
}

// Follows the page from a refresh asked for before the list exists, through the filling, to the
// emptying on Hide.
TEST_F(UICashShopPageItemTest, TheGridPackListsOneSlotPerProductGroupOnceItsListExists) {
  // The category row for page 5 is added before Show(5) is called.
  tables.Add("GameCashCategoryData", R"([{"uniqueId": "CASHSHOP_CATEGORY_5", "page": 5}])").Open();
  engine::SceneObject* root = engine::SceneObject::CreateWith<engine::RectTransform>("Grid");
  UICashShopPageGridPack* page = UICashShopPageGridPack::BuildTemplate(*root);
  KVNF::sc_common_shop_product_list_res res;
  res.set_shop_page(5);
  for (int uid : {41, 42, 43}) res.add_products()->set_uid(uid);
  manager.On_sc_common_shop_product_list_res(AGENTTYPE::FIELD, 0, res);
  page->Show(5);
  page->RefreshPageInfo();  // the first refresh gives way to the second
  // No frame has run yet, so the list does not exist although two refreshes were asked for.
  EXPECT_FALSE(page->List());
  // Three frames let the list be made and the waiting refresh fill it with the three product
  // groups.
  frames.Step(3);
  ASSERT_TRUE(page->List());
  EXPECT_EQ(page->List()->GetItemTotalCount(), 3);
  ASSERT_TRUE(page->List()->Get(0));
  EXPECT_EQ(page->List()->Get(0)->Uid(), 41);
  page->Hide();
  // Hide empties the list but keeps the list object, so it can still be asked for its count.
  EXPECT_EQ(page->List()->GetItemTotalCount(), 0);
}

// Runs the same steps on both pages. They are refreshed directly and not through Show, so the test
// adds no category row.
TEST_F(UICashShopPageItemTest, TheCostumeAndFamiliarPagesListTheirGroupsAsTheGridPackDoes) {
  KVNF::sc_common_shop_product_list_res res;
  res.set_shop_page(5);
  for (int uid : {42, 41}) res.add_products()->set_uid(uid);
  manager.On_sc_common_shop_product_list_res(AGENTTYPE::FIELD, 0, res);
  using Build = UICashShopPageGridPack* (*)(engine::SceneObject&);
  // The lambdas capture nothing and name the base page as their return type, so both convert to
  // the one function pointer type Build.
  for (const auto& [name, build] : {std::pair<const char*, Build>{"costume", [](engine::SceneObject& r) -> UICashShopPageGridPack* {
                                      return UICashShopPageCostume::BuildTemplate(r);
                                    }},
                                    std::pair<const char*, Build>{"familiar", [](engine::SceneObject& r) -> UICashShopPageGridPack* {
                                      return UICashShopPageFamiliarSummon::BuildTemplate(r);
                                    }}}) {
    // Adds the page's name to a failure message, since both pages run through the same checks.
    SCOPED_TRACE(name);
    engine::SceneObject* root = engine::SceneObject::CreateWith<engine::RectTransform>(name);
    UICashShopPageGridPack* page = build(*root);
    page->RefreshPageInfo();
    frames.Step(3);
    ASSERT_TRUE(page->List());
    EXPECT_EQ(page->List()->GetItemTotalCount(), 2);
    page->Hide();
    EXPECT_EQ(page->List()->GetItemTotalCount(), 0);
    // The root is destroyed at once, so the costume page is gone before the familiar page is
    // built.
    engine::Object::DestroyImmediate(root);
  }
}

}  // namespace
