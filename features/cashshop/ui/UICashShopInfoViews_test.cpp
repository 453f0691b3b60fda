// The cash shop's small information views: the daily-free information
// popup, the product information row and the reward slot.
#include <gtest/gtest.h>

#include "data/rows/GameCashShopData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "features/cashshop/ui/UICashShopSlotItem.h"
#include "features/cashshop/ui/UIDailyFreeRewardInfoPopup.h"
#include "features/cashshop/ui/UIPackagingItemInfo.h"
#include "features/cashshop/ui/testing/CashShopUiTestBed.h"
#include "services/testing/RecordingTooltips.h"

namespace {

// Feeds the views from small tables. Products 71 to 73 share daily-free group 7 with section
// starts 1, 3 and 7; 81 to 83 carry different mixes of limit, outline and discount. Fixed rewards
// 9001 and 9002 lead to the plain item 501 and the box 601.
class UICashShopInfoViewsTest : public CashShopUiTestBed {
 protected:
  void SetUp() override {
    CashShopUiTestBed::SetUp();
    // The patterns with {0} let the tests see the number a view filled in, as in "{0} days"
    // becoming "30 days".
    strings.texts = {{"dailyfree_popup2_desc1", "More from day {0}"}, {"day_1", "Day 1"}, {"day_2", "Day 2"},
                     {"cash_byNumType_1", "Account"}, {"cash_byNumType_4", "Weekly"},
                     {"cash_byNumType_daily", "{0} days"}, {"cash_preList_01", "Today only"},
                     {"cash_preList_02", "{0} days left"}, {"outline_1", "A fine pack"}, {"cash_UI_03", "-{0}%"}};
    tables
        .Add("GameDailyFreePopupData", R"([{"key": 7, "days": ["day_1", "day_2"], "daysRewardKey": [501, 502]}])")
        .Add("GameItemData", R"([{"Key": 501, "stringIdx": "Fang"}, {"Key": 502, "stringIdx": "Claw"},
                                  {"Key": 601, "stringIdx": "Chest", "sort": "box"}])")
        .Add("GameFixRewardItem", R"([{"fixstat": 9001, "itemkey": 501}, {"fixstat": 9002, "itemkey": 601}])")
        .Add("GameCashShopData", R"([
          {"uid": 71, "page": 2, "type": 7, "dailyFree_Group1": 7, "dailyFree_Group2": 7, "rewardSection_Min": 1},
          {"uid": 72, "page": 2, "type": 7, "dailyFree_Group1": 7, "dailyFree_Group2": 7, "rewardSection_Min": 3},
          {"uid": 73, "page": 2, "type": 7, "dailyFree_Group1": 7, "dailyFree_Group2": 7, "rewardSection_Min": 7},
          {"uid": 81, "page": 1, "type": 1, "limitAccount": 1, "limitTime": 2, "buyNum": 5, "itemOutline": "outline_1",
           "tag_DC": 20, "tag_DC_whether": 2},
          {"uid": 82, "page": 1, "type": 1, "itemOutline": "0"},
          {"uid": 83, "page": 1, "type": 4, "type_value01": 30}])")
        .Open();
  }
  // A missing label reads as empty text, so a comparison with "" does not prove that the label
  // exists.
  static std::string Text(const engine::Ref<engine::RichTextLabel>& label) { return label ? label->text() : ""; }
  // Looks at the object's own flag only; an inactive parent does not make it false.
  static bool Shown(engine::SceneObject* object) { return object && object->activeSelf(); }
  static engine::SceneObject* Root(const char* name) {
    return engine::SceneObject::CreateWith<engine::RectTransform>(name);
  }
  // Makes a product entry with just the fields these tests vary, putting one group number in both
  // group fields. The table row is looked up separately, by the same uid.
  static MirelCashShopManager::CashShopItem Product(int uid, int statusCount = 0, int group = 0) {
    MirelCashShopManager::CashShopItem item;
    item.uid = uid;
    item.status_count = statusCount;
    item.dailyFree_Group1 = item.dailyFree_Group2 = group;
    return item;
  }

  // Must stay ahead of the face below, which keeps a pointer to it until it is destroyed.
  RecordingTooltips tooltips;
  ScopedFace<TooltipsFace> tooltipsFace{&tooltips};
};

TEST_F(UICashShopInfoViewsTest, TheDailyFreeInformationNamesEachDaysItemAndTheSectionsFromTwoOn) {
  engine::SceneObject* root = Root("UIDailyFreeRewardInfoPopup");
  UIDailyFreeRewardInfoPopup::BuildTemplate(*root);
  auto* popup = root->GetComponent<UIDailyFreeRewardInfoPopup>();
  popup->Show(Product(71, 0, 7));
  // The group's section starts are 1, 3 and 7. The 1 is left out and the other two are joined into
  // the single argument of "More from day {0}".
  EXPECT_EQ(Text(popup->descLabel), "More from day 3, 7");
  // The popup row has two days, so a third view is needed to check how a day without data looks.
  ASSERT_GE(popup->_uiviewDailyrewardinfo.size(), 3u);
  EXPECT_EQ(Text(popup->_uiviewDailyrewardinfo[0]->dayLabel), "Day 1");
  // The name of the day's item (the fixture has no string table).
  EXPECT_NE(Text(popup->_uiviewDailyrewardinfo[1]->rewardLabel).find("Claw"), std::string::npos);
  // Days the popup row lacks show blank.
  EXPECT_EQ(Text(popup->_uiviewDailyrewardinfo[2]->dayLabel), "");
  EXPECT_EQ(Text(popup->_uiviewDailyrewardinfo[2]->rewardLabel), "");
  // A product without a popup row shows blank days and no sections.
  popup->Show(Product(82, 0, 99));
  EXPECT_EQ(Text(popup->_uiviewDailyrewardinfo[0]->dayLabel), "");
  // With no sections the argument is empty, and the text ends right after the pattern's fixed
  // part.
  EXPECT_EQ(Text(popup->descLabel), "More from day ");
  engine::Object::DestroyImmediate(root);
}

TEST_F(UICashShopInfoViewsTest, TheInformationRowShowsOutlineLimitWithWhatIsLeftAndDiscount) {
  engine::SceneObject* root = Root("Row");
  UIPackagingItemInfo* row = UIPackagingItemInfo::Build(root->transform(), {0, 0});
  struct Case {
    int uid, statusCount;
    bool limitShown;
    std::string limit, outline;
    bool discountShown;
  };
  // Product 81 may be bought 5 times: after 2 purchases 3 are left, and after 7 the count stops at
  // 0 instead of going to -2. Product 82 has no limit, and its outline value "0" shows as empty.
  // Product 83 has no account limit either, but its type_value01 of 30 fills the daily pattern.
  for (const Case& c : {Case{81, 7, true, "Account Weekly <color=#ffd11e>(0/5)</color>", "A fine pack", true},
                        Case{81, 2, true, "Account Weekly <color=#ffd11e>(3/5)</color>", "A fine pack", true},
                        Case{82, 0, false, "", "", false}, Case{83, 0, true, "30 days", "", false}}) {
    const std::shared_ptr<GameCashShopData> data = GameCashShopData::Find(c.uid);
    ASSERT_TRUE(data);
    row->SetData(Product(c.uid, c.statusCount), *data);
    EXPECT_EQ(Shown(row->limitObject.Get()), c.limitShown) << c.uid;
    if (c.limitShown) {
      EXPECT_EQ(Text(row->limitLabel), c.limit) << c.uid;
    }
    EXPECT_EQ(Text(row->outlineLabel), c.outline) << c.uid;
    EXPECT_EQ(Shown(row->efficiencyObject.Get()), c.discountShown) << c.uid;
  }
  row->SetData(Product(81), *GameCashShopData::Find(81));
  // The row's tag_DC of 20 goes into the pattern "-{0}%".
  EXPECT_EQ(Text(row->efficiencyLabel), "-20%");
  // The id is read while the row still exists; after DestroyImmediate the pointer may no longer be
  // used.
  const std::string dropped = "DropPendingLoads(" + std::to_string(row->GetInstanceID()) + ")";
  engine::Object::DestroyImmediate(root);
  EXPECT_TRUE(assets.Has(dropped)) << "the loader still holds the gone row's loads";
}

// Fills one slot several times over, so each call must also undo what the one before it showed.
// The third argument is the validity in days: -1 hides the date, 0 reads "Today only" and 5 reads
// "5 days left".
TEST_F(UICashShopInfoViewsTest, ARewardSlotShowsItsItemItsValidityAndADetailButtonForABox) {
  engine::SceneObject* root = Root("Slot");
  UICashShopSlotItem* slot = UICashShopSlotItem::Build(root->transform(), {0, 0});
  KVNFCopyClass::InvenItem fang;
  fang.record().mutable_item()->set_key(501);
  slot->SetData(9001, 1, -1, fang, nullptr);
  EXPECT_FALSE(Shown(slot->dueDateLabel->sceneObject()));
  EXPECT_FALSE(Shown(slot->detailButton->sceneObject()));
  // The icon is that of item 501, which the fixed-reward row 9001 names.
  EXPECT_EQ(items.icons[slot->icon.Get()].key, 501);
  EXPECT_EQ(items.icons[slot->icon.Get()].preset, 3);
  slot->SetData(9001, 1, 0, fang, nullptr);
  EXPECT_TRUE(Shown(slot->dueDateLabel->sceneObject()));
  EXPECT_EQ(Text(slot->dueDateLabel), "Today only");
  slot->SetData(9001, 1, 5, fang, nullptr);
  EXPECT_EQ(Text(slot->dueDateLabel), "5 days left");

  KVNFCopyClass::InvenItem chest;
  chest.record().mutable_item()->set_key(601);
  std::vector<int> detailed;
  slot->SetData(9002, 1, -1, chest, [&](const KVNFCopyClass::InvenItem& item) { detailed.push_back(item.Key()); });
  // The button needs a box: the chest has the sort "box" in its table row, while the fang above
  // has no sort and got no button.
  ASSERT_TRUE(Shown(slot->detailButton->sceneObject()));
  slot->detailButton->onClick.Invoke();
  // The callback receives the item the slot was given, here the chest with key 601, and is called
  // once per press.
  EXPECT_EQ(detailed, std::vector<int>{601});
  // A reward without a fixed-reward row keeps what the slot showed.
  slot->SetData(1234, 1, 2, fang, nullptr);
  // Both states are left over from the chest. Had the last call taken effect, the fang would have
  // hidden the button and the validity of 2 would have shown a date.
  EXPECT_TRUE(Shown(slot->detailButton->sceneObject()));
  EXPECT_FALSE(Shown(slot->dueDateLabel->sceneObject()));
  engine::Object::DestroyImmediate(root);
}

}  // namespace
