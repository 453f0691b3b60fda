// The product detail popup: what it asks the server for a box's contents
// and how it lists the answer; and the package popup's reward slots that
// open it for a box.
#include "features/cashshop/ui/UICashShopItemDetailPopup.h"

#include <gtest/gtest.h>

#include "data/rows/GameItemData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "features/cashshop/ui/CashItemPackagePopup.h"
#include "features/cashshop/ui/UICashShopItemDetail.h"
#include "features/cashshop/ui/UICashShopSlotItem.h"
#include "features/cashshop/ui/testing/CashShopUiTestBed.h"
#include "net/connector/records/items.pb.h"
#include "services/testing/RecordingTooltips.h"

namespace {

// Each test gets a fresh popup over three item rows: box 6001 has a drop group, a count and an
// extra text, box 6002 has a drop group only, and potion 5001 has neither. A request to the server
// is recorded in items.itemInfos, and the test plays the answer by calling the recorded onAnswer
// itself.
class UICashShopItemDetailPopupTest : public CashShopUiTestBed {
 protected:
  void SetUp() override {
    CashShopUiTestBed::SetUp();
    // The row cache outlives a single test, so it is emptied before the new tables open; a row
    // left over under the same key would hide the one defined here.
    GameItemData::CachedData.clear();
    strings.texts = {{"box_extra", "Holds {0} of:"}};
    items.hasItemQueryManager = true;
    tables
        .Add("GameItemData", R"([
          {"Key": 6001, "stringIdx": "Box", "sort": "box", "packageGroup": 700, "package_value": 2,
           "stringIdx_extra": "box_extra"},
          {"Key": 6002, "stringIdx": "Plain box", "sort": "box", "packageGroup": 701},
          {"Key": 5001, "stringIdx": "Potion", "sort": "potion"}])")
        .Add("GameFixRewardItem", R"([{"fixstat": 6001, "itemkey": 6001}, {"fixstat": 5001, "itemkey": 5001}])")
        .Add("GameCashShopData", R"([
          {"uid": 71, "page": 8, "type": 1, "priceType": 101, "price": 10,
           "rewardItem_01": 5001, "rewardCount_01": 3, "rewardItem_02": 6001, "rewardCount_02": 1}])")
        .Open();
    engine::SceneObject* root = engine::SceneObject::CreateWith<engine::RectTransform>("Detail");
    popup = UICashShopItemDetailPopup::BuildTemplate(*root);
    root->SetActive(true);
  }
  void TearDown() override {
    // The item rows are cached by key; the next test has rows of its own.
    GameItemData::CachedData.clear();
    CashShopUiTestBed::TearDown();
  }
  // Builds one result per inner list. Each result's query carries 4 in value1, which the popup is
  // expected to copy into every listed item as its count_diff; the items themselves get only a
  // key.
  static KVNF::sc_management_item_info_res Answer(const std::vector<std::vector<int>>& results) {
    KVNF::sc_management_item_info_res res;
    for (const std::vector<int>& keys : results) {
      KVNF::InvenItemInfoQueryResult& result = *res.add_result();
      result.mutable_query()->set_value1(4);
      for (int key : keys) result.add_item()->mutable_item()->set_key(key);
    }
    return res;
  }

  // The recorder is declared before the face that points at it, so it is built first and destroyed
  // last.
  RecordingTooltips tooltips;
  ScopedFace<TooltipsFace> tooltipsFace{&tooltips};
  UICashShopItemDetailPopup* popup = nullptr;
};

TEST_F(UICashShopItemDetailPopupTest, ItAsksForTheBoxsDropGroupAndListsEveryItemOfTheAnswerInOrder) {
  popup->Show(*GameItemData::Find(6001));
  EXPECT_EQ(popup->subTitleLabel->text(), "Holds 2 of:");
  ASSERT_EQ(items.itemInfos.size(), 1u);
  const KVNF::cs_management_item_info_req& req = items.itemInfos[0].req;
  ASSERT_EQ(req.query_size(), 1);
  EXPECT_EQ(req.query(0).drop_key(), 700);
  EXPECT_TRUE(req.query(0).show_upper());
  EXPECT_TRUE(items.itemInfos[0].busyIndicator);
  // Two results of three and two items are flattened into one list of five, so index 3 is the
  // first item of the second result, key 14.
  items.itemInfos[0].onAnswer(Answer({{11, 12, 13}, {14, 15}}));
  ASSERT_EQ(popup->Contents().size(), 5u);
  EXPECT_EQ(popup->Contents()[3].Key(), 14);
  // The 4 comes from the query inside the result, not from the item, which Answer leaves without a
  // count.
  EXPECT_EQ(popup->Contents()[0].record().count_diff(), 4);
  ASSERT_NE(popup->Line(0), nullptr);
  EXPECT_EQ(popup->Line(0)->Key(), 11);
  // An empty answer keeps what is listed.
  items.itemInfos[0].onAnswer(Answer({}));
  EXPECT_EQ(popup->Contents().size(), 5u);
  // A row without its extra text keeps the subtitle.
  popup->Show(*GameItemData::Find(6002));
  EXPECT_EQ(popup->subTitleLabel->text(), "Holds 2 of:");
}

TEST_F(UICashShopItemDetailPopupTest, ThePackagePopupShowsARewardSlotPerRewardAndADetailButtonForABox) {
  KVNF::sc_common_shop_product_list_res res;
  res.set_shop_page(8);
  KVNF::Client_Common_Shop_Product& product = *res.add_products();
  product.set_uid(71);
  // The reward keys match rewardItem_01 and rewardItem_02 of row 71, so the server's product and
  // the table row describe the same two rewards.
  for (int key : {5001, 6001}) product.add_reward_items()->mutable_item()->set_key(key);
  // The manager has to know product 71 before the popup is bound to it, so the list answer is fed
  // in first.
  manager.On_sc_common_shop_product_list_res(AGENTTYPE::FIELD, 0, res);
  engine::SceneObject* root = engine::SceneObject::CreateWith<engine::RectTransform>("Package");
  CashItemPackagePopup::BuildTemplate(*root);
  CashItemPackagePopup* package = root->GetComponent<CashItemPackagePopup>();
  root->SetActive(true);
  package->SetData(71);
  UICommonScrollView<UICashShopSlotItem>* list = package->RewardItemList();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->GetItemTotalCount(), 2);
  UICashShopSlotItem* potion = list->Get(0);
  UICashShopSlotItem* box = list->Get(1);
  ASSERT_TRUE(potion && box);
  EXPECT_TRUE(potion->sceneObject()->activeSelf());
  EXPECT_TRUE(box->sceneObject()->activeSelf());
  // The list may or may not keep a spare third slot; both pass as long as a spare one is hidden.
  if (UICashShopSlotItem* third = list->Get(2)) {
    EXPECT_FALSE(third->sceneObject()->activeSelf());
  }
  EXPECT_FALSE(potion->detailButton->sceneObject()->activeSelf()) << "a potion holds nothing";
  EXPECT_TRUE(box->detailButton->sceneObject()->activeSelf());
}

}  // namespace
