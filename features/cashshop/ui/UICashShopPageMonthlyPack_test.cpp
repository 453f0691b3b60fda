// The monthly pack page and its slots: term and reward texts by kind, what
// a bought product shows, products short of rewards, and one slot per
// product also when products share a daily-free group.
#include "features/cashshop/ui/UICashShopPageMonthlyPack.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "features/cashshop/ui/UICashShopPageMonthlyItem.h"
#include "features/cashshop/ui/UICashShopPageMonthlyItemReward.h"
#include "features/cashshop/ui/testing/CashShopUiTestBed.h"
#include "features/cashshop/ui/UIMonthlyRewardInfoPopup.h"
#include "services/testing/RecordingTooltips.h"
#include "services/testing/RecordingTutorials.h"

namespace {

// Builds the page from its template over four table products on page 6. A test feeds the manager a
// product answer, shows the page, steps the frames and then reads the cells. The manager, tables,
// strings and frame stepping come from the base test bed.
class UICashShopPageMonthlyPackTest : public CashShopUiTestBed {
 protected:
  void SetUp() override {
    CashShopUiTestBed::SetUp();
    // Each key has its own wording, so a label's text alone tells which key the slot chose.
    strings.texts = {{"comn_remain_time", "{0} days left"}, {"30days_reward_days", "{0} days"},
                     {"30days_fix_reward_days", "Every fixed day"}, {"30days_daily_reward", "Every day"},
                     {"30days_direct_reward", "At once"}};
    tables
        .Add("GameCashCategoryData", R"([{"uniqueId": "CASHSHOP_CATEGORY_6", "page": 6, "background": "M"}])")
        .Add("GameCashShopData", R"([
          {"uid": 81, "page": 6, "type": 1, "type_value01": 30, "type_value02": 1},
          {"uid": 82, "page": 6, "type": 4, "type_value01": 28},
          {"uid": 83, "page": 6, "type": 4, "dailyFree_Group1": 5},
          {"uid": 84, "page": 6, "type": 4, "dailyFree_Group1": 5}])")
        .Open();
    root = engine::SceneObject::CreateWith<engine::RectTransform>("UICashShopPageMonthlyPack");
    page = UICashShopPageMonthlyPack::BuildTemplate(*root);
  }
  void TearDown() override {
    // The page goes first, while the manager and the services of the base bed that it uses still
    // exist.
    engine::Object::DestroyImmediate(root);
    CashShopUiTestBed::TearDown();
  }
  // A product list answer with these products and their reward counts.
  void Answer(const std::vector<std::tuple<int, int, int>>& uidStatusRewards) {
    KVNF::sc_common_shop_product_list_res res;
    res.set_shop_page(6);
    for (const auto& [uid, status, rewards] : uidStatusRewards) {
      KVNF::Client_Common_Shop_Product& p = *res.add_products();
      p.set_uid(uid);
      p.mutable_limit_info()->set_status(status);
      // Keys count up from 5001, so a product with two rewards carries 5001 and then 5002.
      for (int i = 0; i < rewards; ++i) p.add_reward_items()->mutable_item()->set_key(5001 + i);
    }
    // The answer goes through the manager's own handler, so the page reads products exactly as
    // that handler stored them.
    manager.On_sc_common_shop_product_list_res(AGENTTYPE::FIELD, 0, res);
  }
  // Null until Start has made the list, which is why tests assert the cell before using it.
  UICashShopPageMonthlyItem* Cell(int i) const { return page->List() ? page->List()->Get(i) : nullptr; }
  static bool Shown(const engine::Ref<UICashShopPageMonthlyItemReward>& r) { return r && r->sceneObject()->activeSelf(); }

  RecordingTooltips tooltips;
  // Declared after the recorder it points to: members are destroyed in reverse order, so the
  // scoped face goes before the recorder does.
  ScopedFace<TooltipsFace> tooltipsFace{&tooltips};
  engine::SceneObject* root = nullptr;
  UICashShopPageMonthlyPack* page = nullptr;
};

TEST_F(UICashShopPageMonthlyPackTest, AFixedDaysProductAndAnotherShowTheirTermAndDailyTexts) {
  Answer({{81, 0, 2}, {82, 0, 2}});
  page->Show(6);
  page->RefreshPageInfo();  // before the list exists: one routine fills it
  // The steps cover the creation of the list at the end of a frame and the frames the fill routine
  // waits before sizing it.
  frames.Step(3);
  EXPECT_FALSE(page->IsUpdating());
  ASSERT_TRUE(Cell(0) && Cell(1));
  // Product 81 has type 1 and type_value01 30, which goes into "{0} days left"; product 82 has
  // type 4 and 28, which goes into "{0} days".
  EXPECT_EQ(Cell(0)->termLabel->text(), "30 days left");
  EXPECT_EQ(Cell(0)->dailyReward->descLabel->text(), "Every fixed day");
  EXPECT_EQ(Cell(0)->directReward->descLabel->text(), "At once");
  EXPECT_EQ(Cell(1)->termLabel->text(), "28 days");
  EXPECT_EQ(Cell(1)->dailyReward->descLabel->text(), "Every day");
  // The second reward is the daily one, hence 5002 and not 5001.
  EXPECT_EQ(Cell(1)->dailyReward->Item().Key(), 5002);
}

TEST_F(UICashShopPageMonthlyPackTest, ABoughtProductHidesItsImmediateRewardAndKeepsItsDailyOne) {
  // Status 3 is what makes the slot count as bought here; the other tests send status 0.
  Answer({{82, 3, 2}});
  page->Show(6);
  frames.Step(3);
  ASSERT_TRUE(Cell(0));
  EXPECT_TRUE(Cell(0)->purchasedEffect->activeSelf());
  EXPECT_FALSE(Shown(Cell(0)->directReward));
  EXPECT_TRUE(Shown(Cell(0)->dailyReward));
}

TEST_F(UICashShopPageMonthlyPackTest, EveryProductGetsASlotAndOneShortOfRewardsShowsWhatItHas) {
  Answer({{83, 0, 1}, {84, 0, 0}, {82, 0, 2}});
  // The grouped count is 2 for three products, so a page sized by it would lose a slot. The page
  // uses the count of single products and must show 3.
  ASSERT_EQ(manager.CashShopItemInfoCount(), 2) << "83 and 84 share a daily-free group";
  page->Show(6);
  frames.Step(3);
  ASSERT_EQ(page->List()->GetItemTotalCount(), 3);
  ASSERT_TRUE(Cell(0) && Cell(1) && Cell(2));
  // Product 82 was answered last and has the lowest uid of the three, so finding it in the last
  // slot shows that the answer's order is kept.
  EXPECT_EQ(Cell(2)->Uid(), 82);
  // A single reward fills the direct widget and leaves the daily one hidden; with no reward both
  // stay hidden.
  EXPECT_TRUE(Shown(Cell(0)->directReward));
  EXPECT_FALSE(Shown(Cell(0)->dailyReward));
  EXPECT_FALSE(Shown(Cell(1)->directReward));
  EXPECT_FALSE(Shown(Cell(1)->dailyReward));
}

TEST_F(UICashShopPageMonthlyPackTest, TheInformationClosesOnAPressOutsideExceptWhileAForcedTutorialPlays) {
  RecordingTutorials tutorials;
  ScopedFace<TutorialsFace> tutorialsFace{&tutorials};
  engine::SceneObject* object = engine::SceneObject::CreateWith<engine::RectTransform>("UIMonthlyRewardInfoPopup");
  UIMonthlyRewardInfoPopup::BuildTemplate(*object);
  auto* popup = object->GetComponent<UIMonthlyRewardInfoPopup>();
  popup->SetDesc("30days_daily_reward");
  EXPECT_EQ(popup->descLabel->text(), "Every day");
  // The same press is made twice with only this flag changed, so the flag alone decides whether
  // the popup closes.
  tutorials.isPlayingNormal = true;
  popup->OnClickOutside();
  EXPECT_FALSE(popup->IsClosed());
  tutorials.isPlayingNormal = false;
  popup->OnClickOutside();
  EXPECT_TRUE(popup->IsClosed());
  engine::Object::DestroyImmediate(object);
}

}  // namespace
