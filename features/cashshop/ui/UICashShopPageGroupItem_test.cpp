// The group page: every product of the first product group in a slot,
// the group's remaining time, and the board's default when there is none.
#include "features/cashshop/ui/UICashShopPageGroupItem.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "features/cashshop/ui/UICashShopPageConditionBoard.h"
#include "features/cashshop/ui/UICashShopPageItem.h"
#include "features/cashshop/ui/testing/CashShopUiTestBed.h"

namespace {

class UICashShopPageGroupItemTest : public CashShopUiTestBed {
 protected:
  void SetUp() override {
    CashShopUiTestBed::SetUp();
    // The first text wraps the second, which is where the expected "left: until further notice"
    // comes from.
    strings.texts = {{"comn_RemainingTime_Text", "left: {0}"}, {"comn_until_notice", "until further notice"}};
    // Both products have type 16, the growth type, so the time line shows even without a duration.
    // The category row lets page 10 pass Show's lookup.
    tables
        .Add("GameCashShopData", R"([
          {"uid": 101, "page": 10, "type": 16, "order": 1, "dailyFree_Group1": 5},
          {"uid": 102, "page": 10, "type": 16, "order": 2, "dailyFree_Group1": 5}])")
        .Add("GameCashCategoryData", R"([{"uniqueId": "CASHSHOP_CATEGORY_10", "page": 10}])")
        .Open();
    engine::SceneObject* root = engine::SceneObject::CreateWith<engine::RectTransform>("Group");
    page = UICashShopPageGroupItem::BuildTemplate(*root);
    // ShowEmpty reaches the board through its static Get, so one is built before any test calls
    // Show.
    board = UICashShopPageConditionBoard::Build(root->transform());
  }

  UICashShopPageGroupItem* page = nullptr;
  UICashShopPageConditionBoard* board = nullptr;
};

TEST_F(UICashShopPageGroupItemTest, TheFirstGroupsProductsEachGetASlotAndTheGroupItsTime) {
  ListProducts(10, {{101, 0}, {102, 0}});
  page->Show(10);
  const std::vector<UICashShopPageItem*> slots = page->ShownSlots();
  ASSERT_EQ(slots.size(), 2u);
  EXPECT_EQ(slots[0]->Uid(), 101);
  EXPECT_EQ(slots[1]->Uid(), 102);
  EXPECT_TRUE(page->remainGroup->activeSelf()) << "a growth package without a duration says until notice";
  EXPECT_EQ(page->remainLabel->text(), "left: until further notice");
  EXPECT_FALSE(board->IsShown());
  ListProducts(10, {{101, 0}});  // the page follows the list
  // Show was not called again: the list event rebound page 10. The second slot stays pooled but
  // hidden, and is no longer counted.
  EXPECT_EQ(page->ShownSlots().size(), 1u);
}

TEST_F(UICashShopPageGroupItemTest, NothingToShowLeavesTheBoardsDefault) {
  // Page 10 has a category row but no listed products, so it is the empty list that leads to the
  // default.
  page->Show(10);
  EXPECT_TRUE(page->ShownSlots().empty());
  EXPECT_TRUE(board->IsShown());
  // Page 0 fails the very first check, before any lookup.
  page->Show(0);
  EXPECT_TRUE(board->IsShown());
}

}  // namespace
