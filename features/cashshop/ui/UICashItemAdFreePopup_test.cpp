// The ad-free popup: when its watch button is offered, and what it does
// with the server's purchase answer.
#include "features/cashshop/ui/UICashItemAdFreePopup.h"

#include <gtest/gtest.h>

#include "core/MirelHelper.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "features/cashshop/ui/CashItemAdFreePopupItemPack.h"
#include "features/cashshop/ui/CashItemAdFreePopupItemSummon.h"
#include "features/cashshop/ui/UICashShopItemDetailPopup.h"
#include "features/cashshop/ui/UICashShopSlotItem.h"
#include "features/cashshop/ui/testing/CashShopUiTestBed.h"
#include "services/testing/RecordingTooltips.h"
#include "ui/framework/UIPopupManager.h"

namespace {

// Runs the popup against a page of three products: 81 is a pack, 82 a summon and 83 a pack that
// gives a reward bag. Server answers are handed straight to the manager's handlers, and closes
// gathers the value the opener receives at each close, so its size also counts the closes.
class UICashItemAdFreePopupTest : public CashShopUiTestBed {
 protected:
  void SetUp() override {
    CashShopUiTestBed::SetUp();
    // Item 6001 is a box with a package group and 5001 a plain potion, the pair that the reward
    // slot test tells apart. The fixed-reward rows map each id to the item key of the same number.
    tables
        .Add("GameCashShopData", R"([
          {"uid": 81, "page": 9, "type": 14, "itemName": "pack_81"},
          {"uid": 82, "page": 9, "type": 15, "itemDesc": "summon_82"},
          {"uid": 83, "page": 9, "type": 14, "giveType01": "cashshop_reward_bag"}])")
        .Add("GameItemData", R"([{"Key": 6001, "stringIdx": "Box", "sort": "box", "packageGroup": 77},
                                  {"Key": 5001, "stringIdx": "Potion", "sort": "potion"}])")
        .Add("GameFixRewardItem", R"([{"fixstat": 6001, "itemkey": 6001}, {"fixstat": 5001, "itemkey": 5001}])")
        .Open();
    ListProducts(9, {{81, 0}, {82, 0}, {83, 0}});
    engine::SceneObject* root = engine::SceneObject::CreateWith<engine::RectTransform>("AdFree");
    // The template is built on a bare root and the component fetched from it, with no default
    // instance asked for. The outcome test relies on being able to show this same popup again
    // after it has closed.
    UICashItemAdFreePopup::BuildTemplate(*root);
    popup = root->GetComponent<UICashItemAdFreePopup>();
  }
  void TearDown() override {
    // The ad unit id is static and outlives the fixture; left set, it would enable the watch
    // button in tests that expect it disabled.
    MirelHelper::AdMob_AdId.clear();
    CashShopUiTestBed::TearDown();
  }
  // Answers the ad info request that Show sends. One group entry stands for a held pass, an empty
  // list for none.
  void AdInfo(bool pass) {
    KVNF::sc_ad_info_res res;
    if (pass) res.add_ad_free_group(1);
    manager.On_sc_ad_info_res(AGENTTYPE::FIELD, 0, res);
  }
  // Delivers a purchase answer to the callback that OnClickShowAD registered, so a test has to
  // click before calling this.
  void Purchase(int uid, int result) {
    KVNF::sc_common_shop_purchase_res res;
    res.set_uid(uid);
    res.set_type(8);  // straight to the popup, no reward panel
    res.set_result(result);
    manager.On_sc_common_shop_purchase_res(AGENTTYPE::FIELD, 0, res);
  }

  RecordingTooltips tooltips;
  // Declared after the recorder it points to: members are destroyed in reverse order, so the face
  // goes before the recorder does.
  ScopedFace<TooltipsFace> tooltipsFace{&tooltips};
  UICashItemAdFreePopup* popup = nullptr;
  std::vector<bool> closes;
  std::function<void(bool)> onClose = [this](bool r) { closes.push_back(r); };
};

// Walks through the combinations: neither id nor pass leaves the button disabled, a pass alone
// enables it, and an id alone enables it too. Show comes before each answer because it is what
// sends the request.
TEST_F(UICashItemAdFreePopupTest, TheWatchButtonNeedsAnAdUnitIdOrAnAdPass) {
  popup->Show(81, onClose);
  EXPECT_EQ(connector.SentOf<KVNF::cs_ad_info_req>().at(0)->key(), 3);
  EXPECT_FALSE(popup->IsAdButtonEnabled());
  AdInfo(false);
  EXPECT_FALSE(popup->IsAdButtonEnabled());
  popup->Show(81, onClose);
  AdInfo(true);
  EXPECT_TRUE(popup->IsAdButtonEnabled());
  MirelHelper::AdMob_AdId = "unit";
  // The answer that follows reports no pass, so the button can only be enabled through the unit id
  // set above.
  popup->Show(81, onClose);
  AdInfo(false);
  EXPECT_TRUE(popup->IsAdButtonEnabled());
}

TEST_F(UICashItemAdFreePopupTest, APackShowsItsBodyAndASummonItsOwn) {
  popup->Show(81, onClose);
  EXPECT_TRUE(popup->_uiviewItempack->sceneObject()->activeSelf());
  EXPECT_FALSE(popup->_uiviewItemsummon->sceneObject()->activeSelf());
  EXPECT_EQ(popup->titleLabel->text(), "W!pack_81");
  popup->Show(82, onClose);
  EXPECT_FALSE(popup->_uiviewItempack->sceneObject()->activeSelf());
  EXPECT_TRUE(popup->_uiviewItemsummon->sceneObject()->activeSelf());
  EXPECT_EQ(popup->_uiviewItemsummon->descLabel->text(), "W!summon_82");
}

TEST_F(UICashItemAdFreePopupTest, APackListsOneRewardSlotPerItemOnceItsBodyHasHadAFrame) {
  // The product is listed again, this time with two rewards, because the listing made in SetUp
  // gives no reward items.
  KVNF::sc_common_shop_product_list_res res;
  res.set_shop_page(9);
  KVNF::Client_Common_Shop_Product& p = *res.add_products();
  p.set_uid(81);
  for (int key : {6001, 5001}) {
    KVNF::InvenItem& reward = *p.add_reward_items();
    reward.mutable_item()->set_key(key);
    reward.mutable_item()->set_count(1);
  }
  manager.On_sc_common_shop_product_list_res(AGENTTYPE::FIELD, 0, res);
  popup->sceneObject()->SetActive(true);
  popup->Show(81, onClose);
  CashItemAdFreePopupItemPack* pack = popup->_uiviewItempack.Get();
  // The body knows its two rewards as soon as Show returns; the list widget that displays them
  // needs the frames stepped below.
  EXPECT_EQ(pack->Items().size(), 2u);
  frames.Step(2);
  ASSERT_NE(pack->List(), nullptr) << "the list is made on the body's first frame";
  ASSERT_EQ(pack->List()->GetItemTotalCount(), 2);
  UICashShopSlotItem* box = pack->List()->Get(0);
  UICashShopSlotItem* potion = pack->List()->Get(1);
  ASSERT_TRUE(box && potion);
  EXPECT_TRUE(box->detailButton->sceneObject()->activeSelf()) << "a box offers what it can hold";
  EXPECT_FALSE(potion->detailButton->sceneObject()->activeSelf());
}

// Two rounds on one popup. Product 83 ends without a text and closes it directly, while 81 puts up
// a success box and closes it only when a button of that box is pressed.
TEST_F(UICashItemAdFreePopupTest, TheOutcomeComesOnlyFromThePurchaseAnswer) {
  popup->Show(83, onClose);
  popup->OnClickShowAD();
  EXPECT_TRUE(manager.IsWaitingPurchase());
  // A click alone does not close anything; the popup is waiting for the purchase answer.
  EXPECT_TRUE(closes.empty());
  Purchase(83, 0);  // a reward bag: no message, no pass: the popup closes
  // The value is true because the click had already marked the shop for a refresh.
  EXPECT_EQ(closes, std::vector<bool>{true});
  EXPECT_TRUE(UIPopupManager::PreLoad().empty());

  popup->Show(81, onClose);
  popup->OnClickShowAD();
  Purchase(81, 0);
  ASSERT_EQ(UIPopupManager::PreLoad().size(), 1u);
  EXPECT_EQ(UIPopupManager::PreLoad().back()->mainContents, "W!cash_ui_receiveSuccess");
  UIPopupManager::PreLoad().back()->onNeutralAction();
  EXPECT_EQ(chat.Count("OpenPostBoxPanel"), 1);
  EXPECT_TRUE(chat.Has("OpenPostBoxPanelOnTab(1)")) << "the post box opens over the shop on its bought-items tab";
  // The second true comes from the Hide inside the box's action, which shows that the popup was
  // still open while the box was up.
  EXPECT_EQ(closes, (std::vector<bool>{true, true}));
}

// The same purchase that closes the popup for a player without a pass leaves it open here, because
// OnFinished refreshes the panel instead of hiding. Only a later Refresh that finds the product
// unavailable closes it.
TEST_F(UICashItemAdFreePopupTest, WithAnAdPassThePopupStaysUntilTheProductIsNoLongerBuyable) {
  AdInfo(true);
  popup->Show(83, onClose);
  popup->OnClickShowAD();
  Purchase(83, 0);
  EXPECT_TRUE(closes.empty());
  ListProducts(9, {{83, 0}});
  popup->Refresh();
  EXPECT_TRUE(closes.empty());
  // With 10 in place of 0 the product stops being buyable, so this Refresh goes to Hide where the
  // one before it redrew the popup.
  ListProducts(9, {{83, 10}});
  popup->Refresh();
  EXPECT_EQ(closes, std::vector<bool>{true});
}

}  // namespace
